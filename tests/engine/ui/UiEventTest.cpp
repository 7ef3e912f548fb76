/*
 * Checks that listeners run in the order they were added and can be removed, even while the event
 * is being raised.
 */
#include "engine/ui/UiEvent.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qelmo {
namespace {

TEST(UiEvent, RemovingByIdTakesOffExactlyThatListener) {
    UiEvent<int> event;
    std::string heard;
    const auto first = event.AddListener([&](int v) { heard += "a" + std::to_string(v); });
    event.AddListener([&](int v) { heard += "b" + std::to_string(v); });
    event.Invoke(1);
    event.RemoveListener(first);
    event.Invoke(2);
    EXPECT_EQ(heard, "a1b1b2");
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(heard, "a1b1b2");
}

TEST(UiEvent, ListenersChangedDuringARaiseTakeEffectSafely) {
    UiEvent<> event;
    std::string heard;
    // Declared ahead and captured by reference, because the first listener is added before this id
    // exists.
    UiEvent<>::ListenerId second = 0;
    event.AddListener([&] {
        heard += "a";
        event.RemoveListener(second);
        event.AddListener([&] { heard += "c"; });
    });
    second = event.AddListener([&] { heard += "b"; });
    event.Invoke();
    // The removed listener is already skipped in this raise, while the one just added waits for
    // the next.
    EXPECT_EQ(heard, "a");
    event.Invoke();
    EXPECT_EQ(heard, "aac");
}

} // namespace
} // namespace qelmo
