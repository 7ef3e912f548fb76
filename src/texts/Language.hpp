// An authored language: its key and the texts it supplies. Only English is built in.
#pragma once

#include <string>
#include <vector>

namespace qelmo {

struct LanguageData {
    std::string key;
    std::string value;
};

struct Language {
    std::string languageKey;
    std::vector<LanguageData> dataList;
};

} // namespace qelmo
