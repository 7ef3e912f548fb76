// The sign-in scene as authored ("LoginSceneSQLite"): the game's title, the start prompt
// that resumes the stored sign-in, and the sign-in panel (user name, password, log in,
// register, play as guest). The game instance it relies on is made by the program.
#pragma once

namespace qelmo {

class ClientActions;
class Device;
class World;
struct UITheme;

inline constexpr const char* kLoginSceneName = "LoginSceneSQLite";

struct LoginSceneSettings {
    Device* device = nullptr;         ///< for the guest sign-in; not owned
    ClientActions* actions = nullptr; ///< how the scene signs in; not owned
    const UITheme* theme = nullptr;   ///< none: UITheme::Default()
};

void BuildLoginScene(World& world, const LoginSceneSettings& settings);

} // namespace qelmo
