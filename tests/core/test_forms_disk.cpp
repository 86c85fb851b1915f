// Files on the disk, as the program and the driver read and replace them: only
// a regular file is replaced (a link written through), a read-only one is
// left alone, and a save killed half-way leaves the old file and nothing else.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "forms/Disk.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class Disk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string vzor = (fs::temp_directory_path() / "zorvik-disk-XXXXXX").string();
        ASSERT_NE(::mkdtemp(vzor.data()), nullptr);
        Priecinok = vzor;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(Priecinok, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(Priecinok, ec);
    }

    std::string Cesta(const std::string& meno) const { return (fs::path(Priecinok) / meno).string(); }
    void Zapis(const std::string& meno, const std::string& obsah) const {
        std::ofstream(Cesta(meno), std::ios::binary) << obsah;
    }
    std::string Obsah(const std::string& meno) const {
        std::ifstream in(Cesta(meno), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::set<std::string> Mena() const {
        std::set<std::string> mena;
        for (const auto& e : fs::directory_iterator(Priecinok))
            mena.insert(e.path().filename().string());
        return mena;
    }
    mode_t Prava(const std::string& meno) const {
        struct stat st {};
        ::lstat(Cesta(meno).c_str(), &st);
        return st.st_mode;
    }

    std::string Priecinok;
};

TEST_F(Disk, NahradiSuborAPonechaJehoPrava) {
    Zapis("m.csv", "stary obsah");
    ::chmod(Cesta("m.csv").c_str(), 0640);
    EXPECT_TRUE(UlozNaDisk(Cesta("m.csv"), "1;2\r\n").Uspesny());
    EXPECT_EQ(Obsah("m.csv"), "1;2\r\n");
    EXPECT_EQ(Prava("m.csv") & 07777, 0640u);
    // A new file gets the mode of any new file.
    const mode_t maska = ::umask(022);
    EXPECT_TRUE(UlozNaDisk(Cesta("novy.txt"), "5").Uspesny());
    ::umask(maska);
    EXPECT_EQ(Obsah("novy.txt"), "5");
    EXPECT_EQ(Prava("novy.txt") & 07777, 0644u);
    EXPECT_EQ(Mena(), (std::set<std::string>{"m.csv", "novy.txt"}));
}

TEST_F(Disk, OdkazZapiseDoSuboruNaKtoryUkazuje) {
    Zapis("ciel.csv", "stary");
    ASSERT_EQ(::symlink("ciel.csv", Cesta("odkaz.csv").c_str()), 0);
    // A link to a link, by an absolute path.
    ASSERT_EQ(::symlink(Cesta("odkaz.csv").c_str(), Cesta("odkaz2.csv").c_str()), 0);
    EXPECT_TRUE(UlozNaDisk(Cesta("odkaz2.csv"), "novy").Uspesny());
    EXPECT_EQ(Obsah("ciel.csv"), "novy");
    EXPECT_TRUE(S_ISLNK(Prava("odkaz.csv")));
    EXPECT_TRUE(S_ISLNK(Prava("odkaz2.csv")));
    // A link to a file not yet there makes the file.
    ASSERT_EQ(::symlink("buduci.csv", Cesta("visiaci.csv").c_str()), 0);
    EXPECT_TRUE(UlozNaDisk(Cesta("visiaci.csv"), "7").Uspesny());
    EXPECT_EQ(Obsah("buduci.csv"), "7");
    EXPECT_TRUE(S_ISLNK(Prava("visiaci.csv")));
    EXPECT_EQ(Mena(), (std::set<std::string>{"ciel.csv", "odkaz.csv", "odkaz2.csv", "visiaci.csv", "buduci.csv"}));
}

// Nobody may write the file: for an administrator too it stays as it is.
TEST_F(Disk, SuborLenNaCitanieNechaTak) {
    Zapis("m.csv", "stary");
    ::chmod(Cesta("m.csv").c_str(), 0444);
    const TZapisSuboru z = UlozNaDisk(Cesta("m.csv"), "novy");
    EXPECT_EQ(z.Stav, StavSuboru::LenNaCitanie);
    EXPECT_EQ(Obsah("m.csv"), "stary");
    EXPECT_EQ(Prava("m.csv") & 07777, 0444u);
    EXPECT_EQ(Mena(), std::set<std::string>{"m.csv"});
}

TEST_F(Disk, NieObycajnySuborNechaTak) {
    ASSERT_EQ(::mkfifo(Cesta("rura").c_str(), 0644), 0);
    fs::create_directory(Cesta("priecinok"));
    ASSERT_EQ(::symlink("/dev/null", Cesta("nula").c_str()), 0);
    const struct {
        const char* Meno;
        DruhSuboru Druh;
    } pripady[] = {{"rura", DruhSuboru::Rura}, {"priecinok", DruhSuboru::Priecinok}, {"nula", DruhSuboru::Zariadenie}};
    for (const auto& p : pripady) {
        const TZapisSuboru z = UlozNaDisk(Cesta(p.Meno), "1");
        EXPECT_EQ(z.Stav, StavSuboru::NieJeSubor) << p.Meno;
        EXPECT_EQ(z.Druh, p.Druh) << p.Meno;
        // Reading one does not open it: a FIFO without a writer would wait.
        const TObsahSuboru o = CitajZDisku(Cesta(p.Meno), 100);
        EXPECT_EQ(o.Stav, StavSuboru::NieJeSubor) << p.Meno;
        EXPECT_EQ(o.Druh, p.Druh) << p.Meno;
    }
    EXPECT_TRUE(S_ISFIFO(Prava("rura")));
    EXPECT_TRUE(S_ISDIR(Prava("priecinok")));
    EXPECT_TRUE(S_ISLNK(Prava("nula")));
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(Mena(), (std::set<std::string>{"rura", "priecinok", "nula"}));
}

// Where the system refuses, its own message says why.
TEST_F(Disk, ChybaSystemuSVlastnymiSlovami) {
    Zapis("subor", "x");
    const struct {
        std::string Cesta;
        int Chyba;
    } pripady[] = {{Cesta("nie/je/tu.csv"), ENOENT}, {Cesta("subor/m.csv"), ENOTDIR}};
    for (const auto& p : pripady) {
        const TZapisSuboru z = UlozNaDisk(p.Cesta, "1");
        EXPECT_EQ(z.Stav, StavSuboru::Chyba) << p.Cesta;
        EXPECT_EQ(z.Dovod, std::strerror(p.Chyba)) << p.Cesta;
        const TObsahSuboru o = CitajZDisku(p.Cesta, 100);
        EXPECT_EQ(o.Stav, StavSuboru::Chyba) << p.Cesta;
        EXPECT_EQ(o.Dovod, std::strerror(p.Chyba)) << p.Cesta;
    }
    EXPECT_EQ(Mena(), std::set<std::string>{"subor"});
}

TEST_F(Disk, CitaNajviacLimit) {
    Zapis("m.txt", "12345");
    const TObsahSuboru cely = CitajZDisku(Cesta("m.txt"), 5);
    EXPECT_EQ(cely.Stav, StavSuboru::Hotovo);
    EXPECT_EQ(cely.Bajty, "12345");
    const TObsahSuboru velky = CitajZDisku(Cesta("m.txt"), 4);
    EXPECT_EQ(velky.Stav, StavSuboru::PrilisVelky);
    EXPECT_TRUE(velky.Bajty.empty());
}

// The save is killed in the middle of writing (the file size limit sends
// SIGXFSZ, which ends the process as kill -9 would): the old file is whole and
// no temporary file is left beside it.
TEST_F(Disk, PrerusenyZapisNenechaDocasnySubor) {
    Zapis("m.csv", "stary");
    std::string velky(1 << 20, '7');
    const pid_t dieta = ::fork();
    ASSERT_GE(dieta, 0);
    if (dieta == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        UlozNaDisk(Cesta("m.csv"), velky);
        ::_exit(0);
    }
    int stav = 0;
    ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);
    ASSERT_TRUE(WIFSIGNALED(stav)) << "the save was not interrupted";
    EXPECT_EQ(WTERMSIG(stav), SIGXFSZ);
    EXPECT_EQ(Obsah("m.csv"), "stary");
    EXPECT_EQ(Mena(), std::set<std::string>{"m.csv"});
}

} // namespace
} // namespace zorvik
