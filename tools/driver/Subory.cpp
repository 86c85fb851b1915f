/*
 * Reads a file up to a limit and replaces a file through a temporary one. Both report failure in
 * what they return: ReadFile by the flags of its result, WriteFileAtomically by false.
 */
#include "Subory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace driver {

zorvik::TObsahSuboru ReadFile(std::string_view path, std::size_t limit) {
    zorvik::TObsahSuboru out;
    std::error_code ec;
    const std::filesystem::path p{std::string(path)};
    if (!std::filesystem::is_regular_file(p, ec)) return out;
    std::ifstream in(p, std::ios::binary);
    if (!in) return out;
    out.Precitany = true;
    // One byte more than allowed shows an oversized file: with a limit of 10, an 11-byte file
    // fills all 11 and is refused.
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
        out.PrilisVelky = true;
        return out;
    }
    out.Bajty = std::move(bytes);
    return out;
}

bool WriteFileAtomically(std::string_view path, std::string_view bytes) {
    const std::filesystem::path target{std::string(path)};
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) return false;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    // write may take only part of the bytes, so the loop goes on from done.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // ok stands last here and below, so that each call runs after an earlier failure too and the
    // descriptor gets closed.
    ok = ::fsync(fd) == 0 && ok;
    // The file keeps its permissions; a new one gets those of an ordinary
    // new file, not mkstemp's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0644.
    mode_t mode = 0666 & ~mask;
    const auto old = std::filesystem::status(target, ec);
    if (!ec && std::filesystem::exists(old)) mode = static_cast<mode_t>(old.permissions()) & 07777;
    ok = ::fchmod(fd, mode) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

} // namespace driver
