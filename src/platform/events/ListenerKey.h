#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace platform {

// The identity of a listener given as an object and one of its member functions: the same pair
// added twice is one listener, and naming the pair again removes it.
struct ListenerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    const std::type_info* memberType = nullptr;

    template <class T, class M>
    static ListenerKey of(const T* obj, M member)
    {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= 2 * sizeof(void*), "unexpected member pointer size");
        ListenerKey k;
        k.object = obj;
        std::memcpy(k.member.data(), &member, sizeof(M));
        k.memberType = &typeid(M);
        return k;
    }

    bool isSet() const { return object != nullptr; }
    bool operator==(const ListenerKey& o) const
    {
        return object == o.object && member == o.member &&
               (memberType == o.memberType || (memberType && o.memberType && *memberType == *o.memberType));
    }
};

// A weak reference to a listener's receiver when it is owned by a shared_ptr; empty otherwise
// (then the receiver must outlive its registration, as plain members of the sender do).
template <class T>
std::weak_ptr<const void> weakReceiver(const T* obj)
{
    if constexpr (requires { obj->weak_from_this(); }) {
        return std::weak_ptr<const void>(obj->weak_from_this());
    } else {
        (void)obj;
        return {};
    }
}

} // namespace platform
