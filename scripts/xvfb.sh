# Sourced by the scripts that need a display: start_xvfb starts Xvfb when there is no display and
# exports DISPLAY once it is ready for clients; it returns 1 when Xvfb could not start, having stopped
# it and removed what it made. The caller's EXIT trap should run stop_xvfb.
xvfb_pid=""
xvfb_dir=""

start_xvfb() {
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null || return 1
  # Xvfb picks a free display itself and writes its number once it is ready for clients. The read
  # waits for that line, or for Xvfb's end; only a start that hangs meets its bound, however slow
  # and busy the machine.
  xvfb_dir=$(mktemp -d)
  mkfifo "$xvfb_dir/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xvfb_dir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number=""
  read -r -t 120 number <"$xvfb_dir/display" || true
  # A caller that gives up on a failed start may exit before its trap is set.
  [ -n "$number" ] || { stop_xvfb; return 1; }
  export DISPLAY=":$number"
}

# Under set -e too: an Xvfb that has already ended neither fails the caller's exit nor keeps its
# directory.
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_dir" ]; then rm -rf "$xvfb_dir"; fi
  xvfb_pid="" xvfb_dir=""
  return 0
}
