#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <pugixml.hpp>

namespace app {

class KobbleScene;

// A value the configuration sets on a scene: a converted attribute, or a whole element.
using SceneValue = std::variant<bool, std::int32_t, std::uint32_t, double, std::string, pugi::xml_node>;

// One settable (or deliberately unsettable) member of a scene class, as the factory sees it: a public
// field, or an accessor that is read-only, write-only or read-write. Members that the configuration
// must not set are listed too, so that naming one gives the right message.
struct SceneProperty {
    enum class Access { Field, ReadOnly, WriteOnly, ReadWrite };
    using Setter = std::function<void(KobbleScene&, const SceneValue&)>;

    std::string name;
    // The declared type's name, as the converters are keyed ("String", "int", "XML", ...).
    std::string type;
    Access access = Access::Field;
    Setter set;

    bool isField() const { return access == Access::Field; }
    bool writable() const { return access != Access::ReadOnly && set != nullptr; }

    template <class T>
    static Setter typed(std::function<void(T&, const SceneValue&)> f)
    {
        return [f = std::move(f)](KobbleScene& s, const SceneValue& v) { f(static_cast<T&>(s), v); };
    }
    template <class T = KobbleScene>
    static SceneProperty field(std::string name, std::string type, std::function<void(T&, const SceneValue&)> f = {})
    {
        return {std::move(name), std::move(type), Access::Field, f ? typed<T>(std::move(f)) : Setter{}};
    }
    template <class T>
    static SceneProperty writeOnly(std::string name, std::string type, std::function<void(T&, const SceneValue&)> f)
    {
        return {std::move(name), std::move(type), Access::WriteOnly, typed<T>(std::move(f))};
    }
    template <class T>
    static SceneProperty readWrite(std::string name, std::string type, std::function<void(T&, const SceneValue&)> f)
    {
        return {std::move(name), std::move(type), Access::ReadWrite, typed<T>(std::move(f))};
    }
    static SceneProperty readOnly(std::string name, std::string type)
    {
        return {std::move(name), std::move(type), Access::ReadOnly, {}};
    }
};

// A scene class made known to the factory: its qualified name (package path with points, then the
// class name, as the configuration's class attribute spells it), how to make one, and its members;
// inherited members are found through the base.
struct SceneClass {
    std::string name;
    const SceneClass* base = nullptr;
    std::function<std::shared_ptr<KobbleScene>()> make;
    std::vector<SceneProperty> properties;

    template <class T>
    static SceneClass of(std::string name, const SceneClass* base, std::vector<SceneProperty> properties = {})
    {
        return {std::move(name), base, [] { return std::make_shared<T>(); }, std::move(properties)};
    }

    // The nearest declaration of that name that is a field, or an accessor; none when there is none.
    const SceneProperty* findField(const std::string& member) const { return find(member, true); }
    const SceneProperty* findAccessor(const std::string& member) const { return find(member, false); }

private:
    const SceneProperty* find(const std::string& member, bool field) const
    {
        for (const SceneClass* c = this; c; c = c->base)
            for (const auto& p : c->properties)
                if (p.name == member && p.isField() == field)
                    return &p;
        return nullptr;
    }
};

} // namespace app
