// qelmo-cli: the command-line face of the game for content authors, QA, bots and tests.
// Each sub-command lives in its own file; this one only dispatches.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: qelmo-cli <command> [arguments]\n"
    "commands:\n"
    "  content check DIR     load a content pack and report its errors and warnings\n"
    "  content export DIR    print every registered definition as one JSON line\n"
    "  service --content DIR --db FILE --prefs FILE [--seed N]\n"
    "                        JSON-lines console over the game service\n"
    "  sim --content DIR --stage ID --team LIST [--helper ID:LEVEL] [--seed N] [--runs K] "
    "[--log]\n"
    "                        fight a stage headless with automatic play\n";

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0) {
        std::fputs(kUsage, argc < 2 ? stderr : stdout);
        return argc < 2 ? 1 : 0;
    }
    std::fprintf(stderr, "qelmo-cli: unknown command '%s' (try --help)\n", argv[1]);
    return 1;
}
