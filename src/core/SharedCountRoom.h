#pragma once
// A base for a class whose objects the archive builds with plain `new` and
// then hands to a shared pointer: every object made with `new` gets room for
// the pointer's count right after it, in the same heap block, and
// AdoptShared places the count there. A drill holds one such object per set
// record, so this saves a heap block (and its freeing) for each.
//
// An object made with `new` and owned otherwise leaves the room unused; one
// made by make_shared never has it.

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <new>
#include <type_traits>

namespace srd
{
class SharedCountRoom
{
public:
    // Bytes kept for the count; AdoptShared checks that its count fits.
    static constexpr std::size_t kRoom = 64;

    // Where the room starts in the block of an object of `size` bytes.
    static constexpr std::size_t RoomOffset(std::size_t size)
    {
        constexpr std::size_t align = alignof(std::max_align_t);
        return (size + align - 1) / align * align;
    }

    static void* operator new(std::size_t size) { return ::operator new(RoomOffset(size) + kRoom); }
    static void operator delete(void* block) noexcept { ::operator delete(block); }

protected:
    SharedCountRoom() = default;
    ~SharedCountRoom() = default;
};

namespace detail
{
// Ends the object's life; its memory goes when the count is freed.
template <class T>
struct DestroyInPlace
{
    void operator()(T* object) const noexcept { object->~T(); }
};

// Hands out the room after the object for the count, and frees the whole
// block (object and count) when the count goes.
template <class T, class U = char>
struct RoomAllocator
{
    using value_type = U;
    template <class V>
    struct rebind
    {
        using other = RoomAllocator<T, V>;
    };

    explicit RoomAllocator(T* owner) : object(owner) {}
    template <class V>
    RoomAllocator(const RoomAllocator<T, V>& other) : object(other.object)
    {
    }

    U* allocate(std::size_t n)
    {
        static_assert(sizeof(U) <= SharedCountRoom::kRoom && alignof(U) <= alignof(std::max_align_t),
                      "the shared count does not fit the room kept for it");
        if (n != 1)
            throw std::bad_alloc();
        return reinterpret_cast<U*>(reinterpret_cast<char*>(object) + SharedCountRoom::RoomOffset(sizeof(T)));
    }
    void deallocate(U*, std::size_t) noexcept { ::operator delete(static_cast<void*>(object)); }

    template <class V>
    bool operator==(const RoomAllocator<T, V>& other) const
    {
        return object == other.object;
    }
    template <class V>
    bool operator!=(const RoomAllocator<T, V>& other) const
    {
        return object != other.object;
    }

    T* object;
};
} // namespace detail

// A shared pointer owning `object`, made with `new` (of exactly class T),
// whose count lives in the object's own block.
template <class T>
boost::shared_ptr<T> AdoptShared(T* object)
{
    static_assert(std::is_base_of<SharedCountRoom, T>::value, "T keeps no room for its count");
    static_assert(std::is_final<T>::value, "a derived object would be larger than the room's offset assumes");
    return boost::shared_ptr<T>(object, detail::DestroyInPlace<T>(), detail::RoomAllocator<T>(object));
}
} // namespace srd
