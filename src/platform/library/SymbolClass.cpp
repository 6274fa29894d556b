/*
 * Forwards each request to the shared definition and settles what an empty handle gives: the
 * create methods return null, while kind() throws because there is no neutral kind to return.
 */
#include "platform/library/SymbolClass.h"

#include "platform/library/SymbolDefinition.h"
#include "platform/timeline/MovieClip.h"

#include <stdexcept>

namespace platform {

namespace {
// name() returns a reference, so an empty handle needs a string that outlives the call.
const std::string g_noName;
}

SymbolClass::SymbolClass(std::shared_ptr<const SymbolDefinition> definition) : _definition(std::move(definition)) {}

const std::string& SymbolClass::name() const
{
    return _definition ? _definition->name : g_noName;
}

SymbolKind SymbolClass::kind() const
{
    if (!_definition)
        throw std::logic_error("an empty symbol class has no kind");
    return _definition->kind;
}

std::shared_ptr<DisplayObject> SymbolClass::createDisplayObject() const
{
    return _definition ? _definition->createDisplayObject() : nullptr;
}

std::shared_ptr<MovieClip> SymbolClass::createMovieClip() const
{
    if (!_definition || _definition->kind != SymbolKind::Clip)
        return nullptr;
    // The unchecked cast rests on the kind test above, since a clip definition makes a MovieClip.
    return std::static_pointer_cast<MovieClip>(_definition->createDisplayObject());
}

std::shared_ptr<BitmapData> SymbolClass::createBitmapData() const
{
    return _definition ? _definition->createBitmapData() : nullptr;
}

std::shared_ptr<Sound> SymbolClass::createSound() const
{
    return _definition ? _definition->createSound() : nullptr;
}

} // namespace platform
