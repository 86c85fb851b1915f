// Whole scripts: random sequences of driver actions on random cell texts, in
// both separators and both modes (residue mode is one of the keys). After every
// action the state must keep what the rules say (tests/soak/Checks.h): counts
// in range, RozsirenaMatica false, the grid showing the block of the counts,
// refused reads and boxes leaving the grid, the matrices and the log alone.
// A hang is caught by libFuzzer's -timeout.
//
// Input: the first byte chooses the separator, the rest chooses the actions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Actions.h"
#include "Checks.h"
#include "Session.h"

namespace {

constexpr int MaxActions = 64;

[[noreturn]] void Fail(const std::vector<std::string>& script, const std::string& what) {
    std::fprintf(stderr, "script: %s\n  the script:\n", what.c_str());
    for (const auto& line : script)
        std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    soak::BytesSource source(data, size);
    const char sep = (source.Byte() & 1) ? '.' : ',';
    soak::Session session;
    soak::Checker checker(sep);
    soak::Generator generator(source, sep, true);
    std::vector<std::string> script{std::string("separator \"") + sep + "\""};
    try {
        session.Play(script.back());
        // Two states that take turns as the one before and the one after an
        // action; each is written over in place, keeping its texts' buffers.
        driver::State states[2];
        int now = 0;
        session.State(states[now]);
        checker.State(states[now]);
        for (int i = 0; i < MaxActions && !source.Exhausted(); ++i) {
            const driver::State& before = states[now];
            driver::State& after = states[1 - now];
            const soak::Action a = generator.Next(before);
            script.push_back(a.Line);
            const soak::Events ev = session.Play(a.Line);
            session.State(after);
            checker.Step(a, before, after, ev);
            now = 1 - now;
        }
    } catch (const std::exception& e) {
        Fail(script, e.what());
    }
    return 0;
}
