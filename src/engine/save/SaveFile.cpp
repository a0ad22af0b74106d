#include "engine/save/SaveFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace merrowin::engine {
namespace fs = std::filesystem;
namespace {

// Far above any real save file; a larger file is not read into memory.
constexpr std::uintmax_t MAX_FILE_SIZE = 64u << 20;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

std::string Quoted(const fs::path& file) {
    return "\"" + file.filename().string() + "\"";
}

std::string SystemError(const std::string& what, const fs::path& file) {
    return what + " " + Quoted(file) + ": " + std::strerror(errno);
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

std::string ReadBytes(const fs::path& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) throw SaveFileError("cannot read " + Quoted(file) + ": " + ec.message());
    if (size > MAX_FILE_SIZE) throw SaveFileError("save file is too large");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw SaveFileError("cannot read " + Quoted(file));
    return bytes;
}

// The replaced version stays readable as the backup: a second name for the same bytes, made before the
// rename that replaces the file, so a crash at any point leaves a complete file under the real name.
void KeepBackup(const fs::path& file) {
    fs::path next = WithSuffix(file, ".bak.tmp");
    std::error_code ec;
    fs::remove(next, ec);
    fs::create_hard_link(file, next, ec);
    if (ec) fs::copy_file(file, next, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(next, WithSuffix(file, ".bak"), ec);
    if (ec) Log::Warning("no backup of save file " + Quoted(file) + ": " + ec.message());
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw SaveFileError("cannot create the data folder for " + Quoted(file) + ": " + ec.message());

    fs::path temp = WithSuffix(file, ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw SaveFileError(SystemError("cannot write save file", file));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : SystemError("cannot write save file", file);
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = SystemError("cannot write save file", file);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        throw SaveFileError(failure);
    }

    if (Exists(file)) KeepBackup(file);
    fs::rename(temp, file, ec);
    if (ec) {
        ::unlink(temp.c_str());
        throw SaveFileError("cannot replace save file " + Quoted(file) + ": " + ec.message());
    }
}

fs::path AsideName(const fs::path& file) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    fs::path aside = WithSuffix(file, std::string(".unreadable-") + stamp);
    for (int n = 2; Exists(aside); ++n)
        aside = WithSuffix(file, std::string(".unreadable-") + stamp + "-" + std::to_string(n));
    return aside;
}

fs::path MoveAside(const fs::path& file) {
    fs::path aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        fs::copy_file(file, aside, ec);
        if (ec)
            Log::Error("save file " + Quoted(file) + " could not be kept aside: " + ec.message());
        else
            fs::remove(file, ec);
    }
    return aside;
}

const std::string* PasswordOf(const SaveSettings& settings) {
    return settings.encrypt ? &settings.password : nullptr;
}

// The file's values. A file that does not decode is moved aside and replaced by its backup when that
// decodes; otherwise the file is gone (kept aside) and the error is thrown.
SaveCodec::Decoded ReadDocument(const fs::path& file, const SaveSettings& settings) {
    if (!Exists(file)) return {};
    std::string reason;
    try {
        return SaveCodec::Decode(ReadBytes(file), PasswordOf(settings));
    } catch (const SaveFileError& e) {
        reason = e.what();
    }
    fs::path aside = MoveAside(file);
    Log::Error("save file " + Quoted(file) + " cannot be read (" + reason + "); kept as " + Quoted(aside));

    fs::path backup = WithSuffix(file, ".bak");
    if (Exists(backup)) {
        std::string bytes;
        SaveCodec::Decoded restored;
        bool good = false;
        try {
            bytes = ReadBytes(backup);
            restored = SaveCodec::Decode(bytes, PasswordOf(settings));
            good = true;
        } catch (const SaveFileError& e) {
            fs::path backupAside = MoveAside(backup);
            Log::Error("backup of save file " + Quoted(file) + " cannot be read either (" + e.what() +
                       "); kept as " + Quoted(backupAside));
        }
        if (good) {
            WriteAtomically(file, bytes);
            Log::Warning("save file " + Quoted(file) + " restored from its backup");
            return restored;
        }
    }
    throw SaveFileError("save file " + Quoted(file) + " cannot be read (" + reason + "); kept as " +
                        Quoted(aside) + ", the file starts empty");
}

} // namespace

void SaveFile::SetDataFolder(fs::path folder) {
    Folder() = std::move(folder);
}

const fs::path& SaveFile::DataFolder() {
    return Folder();
}

fs::path SaveFile::PathOf(const SaveSettings& settings) {
    if (Folder().empty()) throw SaveFileError("no data folder is set for the save files");
    std::string name = settings.path.empty() ? SaveSettings::DEFAULT_FILE : settings.path;
    fs::path relative = fs::path(name).relative_path();
    if (relative.empty()) throw std::invalid_argument("save file name is empty");
    for (const auto& part : relative)
        if (part == ".." || part == "." || part.empty())
            throw std::invalid_argument("save file name leaves the data folder: " + name);
    return Folder() / relative;
}

void SaveFile::Save(const std::string& key, const nlohmann::json& value, const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    SaveCodec::Decoded document;
    try {
        document = ReadDocument(file, settings);
    } catch (const SaveFileError&) {
        // Already logged and kept aside: the new value starts a fresh file.
    }
    document.values[key] = value;
    WriteAtomically(file, settings.encrypt
                              ? SaveCodec::EncodeSealed(document.values, settings.password, document.salt)
                              : SaveCodec::EncodePlain(document.values));
}

std::optional<nlohmann::json> SaveFile::Load(const std::string& key, const SaveSettings& settings) {
    SaveCodec::Decoded document = ReadDocument(PathOf(settings), settings);
    auto it = document.values.find(key);
    if (it == document.values.end()) return std::nullopt;
    return std::move(*it);
}

bool SaveFile::KeyExists(const std::string& key, const SaveSettings& settings) {
    return ReadDocument(PathOf(settings), settings).values.contains(key);
}

void SaveFile::DeleteFile(const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    std::error_code ec;
    for (std::string_view suffix : {"", ".bak", ".tmp", ".bak.tmp"})
        fs::remove(WithSuffix(file, suffix), ec);
}

fs::path SaveFile::KeepAside(const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    if (!Exists(file)) return {};
    fs::path aside = AsideName(file);
    std::error_code ec;
    fs::copy_file(file, aside, ec);
    if (ec) {
        Log::Error("save file " + Quoted(file) + " could not be kept aside: " + ec.message());
        return {};
    }
    return aside;
}

} // namespace merrowin::engine
