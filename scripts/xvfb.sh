# Sourced by the scripts that need a display: start_xvfb starts Xvfb when there is no display and
# exports DISPLAY once it is ready for clients; it returns 1 when Xvfb could not start. The caller's
# EXIT trap should run stop_xvfb.
xvfb_pid=""
xvfb_display_file=""

start_xvfb() {
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null || return 1
  # Xvfb picks a free display itself and writes its number once it is ready for clients.
  xvfb_display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$xvfb_display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$xvfb_display_file" ] && break
    sleep 0.1
  done
  [ -s "$xvfb_display_file" ] || return 1
  export DISPLAY=":$(head -n1 "$xvfb_display_file")"
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_display_file" ] && rm -f "$xvfb_display_file"
  return 0
}
