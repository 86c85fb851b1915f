// One run of the program through the driver's player: every action's printed
// boxes, beeps and pages are read back from the lines zorvik-driver prints,
// and the state is the same JSON value that it prints for "dump".
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Actions.h"
#include "Json.h"
#include "Player.h"

namespace soak {

class Session {
public:
    Session() {
        Out = open_memstream(&Buffer, &Length);
        if (!Out) std::abort();
        P = std::make_unique<driver::Player>(Out);
    }
    ~Session() {
        P.reset();
        std::fclose(Out);
        std::free(Buffer);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Plays one line; throws driver::ScriptError when the driver refuses it.
    Events Play(const std::string& line) {
        P->Play(line);
        std::fflush(Out);
        Events e;
        std::size_t start = Read;
        for (std::size_t i = Read; i < Length; ++i) {
            if (Buffer[i] != '\n') continue;
            const Value v = Value::parse(std::string_view(Buffer + start, i - start));
            if (v.contains("box"))
                e.Boxes.push_back(v.at("box"));
            else if (v.contains("beep"))
                ++e.Beeps;
            else if (v.contains("open"))
                ++e.Opens;
            else if (v.contains("report"))
                e.Reports.push_back(v.at("report"));
            else
                throw JsonError("unexpected output line");
            start = i + 1;
        }
        Read = start;
        return e;
    }

    // What "dump" would print, taken from the player as plain values rather
    // than printed and parsed again: the checks after every action of a fuzzed
    // script would otherwise cost most of its time.
    driver::State State() const { return P->Snapshot(); }
    void State(driver::State& into) const { P->Snapshot(into); }

private:
    std::FILE* Out = nullptr;
    char* Buffer = nullptr;
    std::size_t Length = 0;
    std::size_t Read = 0;
    std::unique_ptr<driver::Player> P;
};

} // namespace soak
