// A rule's answer when one of its checks fails: a result of the operation's kind with only
// the error key set. Internal to the SQLite service.
#pragma once

namespace qelmo {

template <class Result> Result RuleFailure(const char* error) {
    Result result;
    result.error = error;
    return result;
}

} // namespace qelmo
