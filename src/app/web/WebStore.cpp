/*
 * Keeps one directory of Emscripten's in-memory file system in step with the browser's IndexedDB.
 * Open passes the directory to the page script, which mounts and loads it asynchronously, then
 * calls the exported QelmoWebStoreReady to run the stored callback. The same script installs
 * Module.qelmoSync, which EndFrame and the page's hide events use, so a marked write must not
 * reach EndFrame before the mount.
 */
#include "app/web/WebStore.hpp"

#include <emscripten.h>

#include <utility>

namespace qelmo {

namespace {

// Held at file scope because the exported C function that the page calls takes no arguments; a
// second Open would replace it.
std::function<void()> readyCallback;

// The page side: the lock, the file system and the copies. A copy asked for while another
// runs is made after it, so none is lost and two never overlap.
// clang-format off
EM_JS(void, OpenWebStore, (const char* directoryText), {
    const directory = UTF8ToString(directoryText);
    const start = () => {
        FS.mkdir(directory);
        FS.mount(IDBFS, {}, directory);
        let copying = false;
        let again = false;
        Module.qelmoSync = () => {
            if (copying) {
                // Requests during a copy fold into one: three calls while copying lead to a single
                // further copy.
                again = true;
                return;
            }
            copying = true;
            FS.syncfs(false, (error) => {
                copying = false;
                if (error) {
                    console.error("qelmo: the data could not be saved in the browser: " + error);
                }
                if (again) {
                    // Cleared before the restart so that requests made during the new copy count
                    // afresh; qelmoSynced waits until no repeat is due.
                    again = false;
                    Module.qelmoSync();
                } else if (Module.qelmoSynced) {
                    Module.qelmoSynced();
                }
            });
        };
        addEventListener("pagehide", () => Module.qelmoSync());
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "hidden") {
                Module.qelmoSync();
            }
        });
        FS.syncfs(true, (error) => {
            if (error) {
                console.error("qelmo: the saved data could not be read: " + error);
            }
            Module._QelmoWebStoreReady();
        });
    };
    if (!navigator.locks) {
        start();
        return;
    }
    navigator.locks.request("qelmo-data", {ifAvailable: true}, (lock) => {
        if (lock === null) {
            if (Module.qelmoOpenElsewhere) {
                Module.qelmoOpenElsewhere();
            }
            return undefined;
        }
        start();
        return new Promise(() => {}); // held for the page's life
    });
});
// clang-format on

EM_JS(void, SyncWebStore, (), { Module.qelmoSync(); });

} // namespace

void WebStore::Open(std::function<void()> ready) {
    readyCallback = std::move(ready);
    OpenWebStore(directory_.c_str());
}

void WebStore::EndFrame() {
    if (written_) {
        // Several writes in one frame share this flag and so cost one copy.
        written_ = false;
        SyncWebStore();
    }
}

} // namespace qelmo

extern "C" EMSCRIPTEN_KEEPALIVE void QelmoWebStoreReady() {
    if (qelmo::readyCallback) {
        qelmo::readyCallback();
    }
}
