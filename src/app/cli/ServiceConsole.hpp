// `qelmo-cli service`: a JSON-lines console over the SQLite game service that plays the
// part of the game client. Each input line `{"op": NAME, "args": {...}}` gets one answer
// line: `{"ok": true, "result": {...}}`, `{"ok": false, "error": KEY}` for a rule failure,
// or `{"ok": false, "error": "BAD_REQUEST", "message": ...}` for a line it cannot take
// (then nothing is called). After a sign-in it does what the game instance does (current
// player, stored sign-in, the eight lists into the client caches) and it merges every
// later result into the caches. Console-only ops set the clock, re-seed the service and
// inspect the caches. The debug log goes to stderr, never stdout.
#pragma once

#include "app/cli/ConsoleJson.hpp"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace qelmo {
class DeviceClock;
class SQLiteGameService;
} // namespace qelmo

namespace qelmo::cli {

class ServiceConsole {
public:
    /// The service and the clock it reads are owned by the caller and must outlive the
    /// console; the shared game database must already be set for the client records.
    ServiceConsole(SQLiteGameService& service, DeviceClock& clock);

    /// The answer line (without line break) to one request line.
    std::string Answer(std::string_view line);

private:
    using Handler = std::function<Json(const Json& args)>;

    Json Dispatch(const std::string& op, const Json& args);
    void AddServiceOperations();
    void AddSignInOperations();
    void AddConsoleOperations();
    /// What the game instance does after a sign-in, without the profile-name prompt.
    void OnSignedIn(const PlayerResult& result);

    SQLiteGameService& service_;
    DeviceClock& clock_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

/// `arguments` are those after "service". Reads stdin to its end; returns the exit code.
int RunServiceCommand(std::span<const std::string_view> arguments);

} // namespace qelmo::cli
