// One run of the program through the driver's player: every action's printed
// boxes, beeps and pages are collected, and the state is read back from the
// same JSON that zorvik-driver prints for "dump".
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
            const Value v = ParseJson(std::string_view(Buffer + start, i - start));
            if (const Value* box = v.Find("box"))
                e.Boxes.push_back(*box);
            else if (v.Find("beep"))
                ++e.Beeps;
            else if (v.Find("open"))
                ++e.Opens;
            else
                throw JsonError("unexpected output line");
            start = i + 1;
        }
        Read = start;
        return e;
    }

    Value State() const {
        Value root = ParseJson(P->State());
        if (root.Keys.size() != 1 || root.Keys[0] != "state") throw JsonError("a dump is not {\"state\": ...}");
        return std::move(root.A[0]);
    }

private:
    std::FILE* Out = nullptr;
    char* Buffer = nullptr;
    std::size_t Length = 0;
    std::size_t Read = 0;
    std::unique_ptr<driver::Player> P;
};

} // namespace soak
