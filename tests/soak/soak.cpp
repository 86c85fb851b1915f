// The soak: a long deterministic run of random driver actions, each checked
// against what it must keep (see Checks.h). On a failure it writes the script
// that led there as soak_failure.zs, ready for zorvik-driver.
//
//   zorvik_soak [ACTIONS [SEED]]      defaults: 100000 actions, seed 20240611
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Actions.h"
#include "Checks.h"
#include "Session.h"

namespace {

// Each run starts the program afresh; the runs alternate the two separators.
constexpr long RunLength = 5000;

// Takes the script of the failing run alone and returns 1, which main passes on as the exit
// status. The script begins with its separator line, so a replay starts in the same mode.
int Report(const std::vector<std::string>& script, long action, const std::string& what) {
    std::fprintf(stderr, "soak: action %ld: %s\n  last lines:\n", action, what.c_str());
    // The sizes are unsigned, so 15 must not be taken from a shorter script: 40 lines start at
    // index 25, 10 lines at index 0.
    const std::size_t from = script.size() > 15 ? script.size() - 15 : 0;
    for (std::size_t i = from; i < script.size(); ++i)
        std::fprintf(stderr, "    %s\n", script[i].c_str());
    std::ofstream out("soak_failure.zs");
    for (const auto& line : script)
        out << line << "\n";
    out << "dump\n";
    std::fprintf(stderr, "  the whole script is in soak_failure.zs\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const long actions = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20240611ULL;
    // One source serves every run: each goes on in the random sequence where the last one stopped,
    // so the seed and the action count fix the whole soak.
    soak::RandomSource source(seed);
    long done = 0, boxes = 0, beeps = 0, faults = 0, computed = 0, keys = 0, refused = 0;
    static const std::set<std::string> computing = {
        "Button1", "BtnGEM",  "BtnJEM",  "BtnInverzna", "BtnDeterminant", "BtnTransponovana", "Button6",
        "Button7", "Button8", "Button9", "BtnRovnaSa",  "Form2.Button1",  "Form2.Button2"};
    // By default 100000 actions make 20 runs, ten with each separator.
    for (long run = 0; done < actions; ++run) {
        const char sep = run % 2 ? '.' : ',';
        soak::Session session;
        soak::Checker checker(sep);
        soak::Generator generator(source, sep, false);
        std::vector<std::string> script;
        script.push_back(std::string("separator \"") + sep + "\"");
        try {
            session.Play(script.back());
            driver::State before = session.State(), after;
            checker.State(before);
            for (long i = 0; i < RunLength && done < actions; ++i, ++done) {
                const soak::Action a = generator.Next(before);
                // Recorded before it is played, so that the script still ends with the line that
                // threw.
                script.push_back(a.Line);
                const soak::Events ev = session.Play(a.Line);
                session.State(after);
                checker.Step(a, before, after, ev);
                boxes += static_cast<long>(ev.Boxes.size());
                beeps += ev.Beeps;
                for (const auto& b : ev.Boxes)
                    faults += b.at("icon").get_ref<const std::string&>() == "error";
                if (a.K == soak::Action::Click && computing.count(a.Control)) {
                    ++keys;
                    // A click with no box and no beep that leaves the store as it was counts in
                    // keys alone, so computed and refused need not add up to keys.
                    computed += ev.Boxes.empty() && ev.Beeps == 0 && !(after.store == before.store);
                    refused +=
                        !ev.Boxes.empty() && ev.Boxes[0].at("caption").get_ref<const std::string&>() == "Chyba vstupu";
                }
                // The two states trade places; the next one is written over the older.
                std::swap(before, after);
            }
        } catch (const std::exception& e) {
            // done rises only after an action has passed, hence the + 1. If the third action of
            // the second run throws, done is 5002, the message says 5003 and the script holds four
            // lines, the separator among them.
            return Report(script, done + 1, e.what());
        }
    }
    std::printf("soak: %ld actions checked (seed %llu); %ld clicks on computing keys, %ld of them wrote a new grid, "
                "%ld refused with \"Chyba vstupu\"; %ld boxes in all, %ld of them arithmetic faults; %ld beeps\n",
                done, seed, keys, computed, refused, boxes, faults, beeps);
    return 0;
}
