// Owns every definition object of a loaded content pack; the rest of the game holds raw
// pointers and references into it. Objects never move once created and live as long as the
// arena (that is, as long as the game database).
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace qelmo {

class ContentArena {
public:
    ContentArena() = default;
    ContentArena(const ContentArena&) = delete;
    ContentArena& operator=(const ContentArena&) = delete;

    template <class T, class... Args> T& Create(Args&&... args) {
        auto slot = std::make_unique<TypedSlot<T>>(std::forward<Args>(args)...);
        T& value = slot->value;
        slots_.push_back(std::move(slot));
        return value;
    }

    void reserve(std::size_t count) { slots_.reserve(count); }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T> struct TypedSlot final : Slot {
        template <class... Args>
        explicit TypedSlot(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace qelmo
