// The player's data in the browser: the data directory is a file system kept in the
// browser's IndexedDB. It is loaded once before the game starts, and copied back after every
// write to the store or the preferences (at the end of the frame that wrote) and when the
// page is hidden or left, so a closed or killed tab loses at most the operation in flight.
// One tab at a time holds the data: a second tab is told the game is open elsewhere.
#pragma once

#include <functional>
#include <string>

namespace qelmo {

class WebStore {
public:
    explicit WebStore(std::string directory) : directory_(std::move(directory)) {}

    /// Takes the one-tab lock, mounts and loads the directory, then calls `ready` (later,
    /// from the browser's event loop). Without the lock the page says why and `ready` is
    /// never called.
    void Open(std::function<void()> ready);
    /// Something was written: the next EndFrame copies the directory out.
    void MarkWritten() { written_ = true; }
    /// Copies the directory out when something was written this frame.
    void EndFrame();

    const std::string& Directory() const { return directory_; }

private:
    std::string directory_;
    bool written_ = false;
};

} // namespace qelmo
