#include "forms/Disk.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include "workspace/Blok.h"

namespace zorvik {

namespace {

// The system's own words for an error, in the language of the user's locale
// where the system has a translation.
std::string SpravaSystemu(int chyba) {
    std::string text = std::strerror(chyba);
    // A box shows UTF-8; a locale of another encoding gets the words of the C locale.
    if (!JeText(text)) {
        if (locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0))) {
            text = ::strerror_l(chyba, c);
            ::freelocale(c);
        }
    }
    return text;
}

TObsahSuboru ChybaCitania(int chyba) { return {StavSuboru::Chyba, DruhSuboru::Subor, SpravaSystemu(chyba), {}}; }
TZapisSuboru ChybaZapisu(int chyba) { return {StavSuboru::Chyba, DruhSuboru::Subor, SpravaSystemu(chyba)}; }

DruhSuboru Druh(mode_t m) {
    if (S_ISREG(m)) return DruhSuboru::Subor;
    if (S_ISDIR(m)) return DruhSuboru::Priecinok;
    if (S_ISCHR(m) || S_ISBLK(m)) return DruhSuboru::Zariadenie;
    if (S_ISFIFO(m)) return DruhSuboru::Rura;
    if (S_ISSOCK(m)) return DruhSuboru::Soket;
    return DruhSuboru::Iny;
}

// A file descriptor closed when it goes out of scope.
class Popisovac {
public:
    explicit Popisovac(int fd) : Fd(fd) {}
    Popisovac(const Popisovac&) = delete;
    Popisovac& operator=(const Popisovac&) = delete;
    ~Popisovac() {
        if (Fd >= 0) ::close(Fd);
    }
    int Fd;
    // The error of close, which is where some file systems report a failed write.
    int Zavri() {
        const int r = ::close(Fd);
        Fd = -1;
        return r == 0 ? 0 : errno;
    }
};

std::string Priecinok(const std::string& cesta) {
    const auto lomka = cesta.find_last_of('/');
    if (lomka == std::string::npos) return ".";
    return lomka == 0 ? "/" : cesta.substr(0, lomka);
}

std::string Meno(const std::string& cesta) {
    const auto lomka = cesta.find_last_of('/');
    return lomka == std::string::npos ? cesta : cesta.substr(lomka + 1);
}

// The path a save writes: a symbolic link is followed to the file it names,
// which need not exist yet (a save through it creates the file, as a shell's
// redirection does).
std::optional<std::string> Ciel(std::string cesta, int& chyba) {
    for (int skokov = 0; skokov < 40; ++skokov) {
        struct stat st {};
        if (::lstat(cesta.c_str(), &st) != 0) {
            if (errno == ENOENT) return cesta;
            chyba = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return cesta;
        std::string ciel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(cesta.c_str(), ciel.data(), ciel.size());
            if (n < 0) {
                chyba = errno;
                return std::nullopt;
            }
            if (static_cast<std::size_t>(n) < ciel.size()) {
                ciel.resize(static_cast<std::size_t>(n));
                break;
            }
            ciel.resize(ciel.size() * 2);
        }
        cesta = ciel.starts_with('/') ? ciel : Priecinok(cesta) + "/" + ciel;
    }
    chyba = ELOOP;
    return std::nullopt;
}

// All bytes onto the disk; answers the error, or 0.
int Zapis(int fd, std::string_view bajty) {
    for (std::size_t hotovo = 0; hotovo < bajty.size();) {
        const ssize_t n = ::write(fd, bajty.data() + hotovo, bajty.size() - hotovo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        hotovo += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A name in the folder that nothing else has: where the new file stands for
// the moment between getting a name and being renamed over the old one.
std::string DocasneMeno(const std::string& ciel, int pokus) {
    return Priecinok(ciel) + "/." + Meno(ciel) + ".zorvik-" + std::to_string(::getpid()) + "-" + std::to_string(pokus);
}

// Gives the unnamed file fd the name `meno`; answers the error, or 0. Through
// /proc any user may, without /proc only a process allowed to link any open file.
int Pomenuj(int fd, const std::string& meno) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, meno.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int chyba = errno;
    if (chyba != ENOENT) return chyba;
    return ::linkat(fd, "", AT_FDCWD, meno.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Renames `docasny` over `ciel`; the temporary name is gone either way.
int Premenuj(const std::string& docasny, const std::string& ciel) {
    if (::rename(docasny.c_str(), ciel.c_str()) == 0) return 0;
    const int chyba = errno;
    ::unlink(docasny.c_str());
    return chyba;
}

// The rename is kept only once the folder is on the disk too.
void ZapisPriecinok(const std::string& ciel) {
    Popisovac priecinok(::open(Priecinok(ciel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (priecinok.Fd >= 0) ::fsync(priecinok.Fd);
}

// Errors after which the unnamed file cannot get a name on this system, so
// that a named temporary file must do.
bool BezMena(int chyba) { return chyba == ENOENT || chyba == EPERM || chyba == EOPNOTSUPP || chyba == ENOSYS; }

std::optional<TZapisSuboru> CezNepomenovany(const std::string& ciel, std::string_view bajty,
                                            std::optional<mode_t> prava) {
    // The mode of a new file is that of any new file: 0666 less the umask.
    Popisovac subor(::open(Priecinok(ciel).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (subor.Fd < 0) {
        // EISDIR from a kernel that knows no O_TMPFILE, EOPNOTSUPP from a file system without it.
        if (errno == EISDIR || errno == EOPNOTSUPP || errno == EINVAL) return std::nullopt;
        return ChybaZapisu(errno);
    }
    if (const int chyba = Zapis(subor.Fd, bajty)) return ChybaZapisu(chyba);
    if (prava && ::fchmod(subor.Fd, *prava) != 0) return ChybaZapisu(errno);

    int chyba = EEXIST;
    if (!prava) chyba = Pomenuj(subor.Fd, ciel);
    // An existing file is replaced by a rename, which needs a name to rename.
    for (int pokus = 0; chyba == EEXIST && pokus < 100; ++pokus) {
        const std::string docasny = DocasneMeno(ciel, pokus);
        chyba = Pomenuj(subor.Fd, docasny);
        if (chyba == 0)
            chyba = Premenuj(docasny, ciel);
        else if (chyba != EEXIST)
            break;
    }
    if (chyba != 0) {
        if (BezMena(chyba)) return std::nullopt;
        return ChybaZapisu(chyba);
    }
    subor.Zavri();
    ZapisPriecinok(ciel);
    return TZapisSuboru{StavSuboru::Hotovo, DruhSuboru::Subor, {}};
}

TZapisSuboru CezPomenovany(const std::string& ciel, std::string_view bajty, std::optional<mode_t> prava) {
    std::string docasny = Priecinok(ciel) + "/." + Meno(ciel) + ".XXXXXX";
    Popisovac subor(::mkstemp(docasny.data()));
    if (subor.Fd < 0) return ChybaZapisu(errno);
    const mode_t maska = ::umask(0);
    ::umask(maska);
    int chyba = Zapis(subor.Fd, bajty);
    if (chyba == 0 && ::fchmod(subor.Fd, prava ? *prava : 0666 & ~maska) != 0) chyba = errno;
    if (chyba == 0) chyba = subor.Zavri();
    if (chyba == 0) chyba = Premenuj(docasny, ciel);
    if (chyba != 0) {
        ::unlink(docasny.c_str());
        return ChybaZapisu(chyba);
    }
    ZapisPriecinok(ciel);
    return {StavSuboru::Hotovo, DruhSuboru::Subor, {}};
}

} // namespace

TObsahSuboru CitajZDisku(std::string_view cesta, std::size_t limit) {
    const std::string c(cesta);
    struct stat st {};
    if (::stat(c.c_str(), &st) != 0) return ChybaCitania(errno);
    if (!S_ISREG(st.st_mode)) return {StavSuboru::NieJeSubor, Druh(st.st_mode), {}, {}};
    Popisovac subor(::open(c.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (subor.Fd < 0) return ChybaCitania(errno);
    // It may have been swapped for something else since.
    if (::fstat(subor.Fd, &st) != 0) return ChybaCitania(errno);
    if (!S_ISREG(st.st_mode)) return {StavSuboru::NieJeSubor, Druh(st.st_mode), {}, {}};

    TObsahSuboru out{StavSuboru::Hotovo, DruhSuboru::Subor, {}, {}};
    std::string& bajty = out.Bajty;
    bajty.resize(limit + 1);
    std::size_t precitane = 0;
    while (precitane < bajty.size()) {
        const ssize_t n = ::read(subor.Fd, bajty.data() + precitane, bajty.size() - precitane);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ChybaCitania(errno);
        if (n == 0) break;
        precitane += static_cast<std::size_t>(n);
    }
    bajty.resize(precitane);
    if (precitane > limit) return {StavSuboru::PrilisVelky, DruhSuboru::Subor, {}, {}};
    return out;
}

TZapisSuboru UlozNaDisk(std::string_view cesta, std::string_view bajty) {
    int chyba = 0;
    const auto ciel = Ciel(std::string(cesta), chyba);
    if (!ciel) return ChybaZapisu(chyba);

    struct stat st {};
    std::optional<mode_t> prava; // an existing file keeps its permissions
    if (::stat(ciel->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return {StavSuboru::NieJeSubor, Druh(st.st_mode), {}};
        // A file that nobody may write is read-only for an administrator too,
        // as editors treat it.
        if ((st.st_mode & 0222) == 0) return {StavSuboru::LenNaCitanie, DruhSuboru::Subor, {}};
        if (::faccessat(AT_FDCWD, ciel->c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno == EACCES || errno == EPERM) return {StavSuboru::LenNaCitanie, DruhSuboru::Subor, {}};
            return ChybaZapisu(errno);
        }
        prava = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return ChybaZapisu(errno);
    }

    if (auto hotovo = CezNepomenovany(*ciel, bajty, prava)) return *hotovo;
    return CezPomenovany(*ciel, bajty, prava);
}

} // namespace zorvik
