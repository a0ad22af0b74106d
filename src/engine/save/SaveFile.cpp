#include "engine/save/SaveFile.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/save/SaveWriter.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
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
// Returns a warning when no backup could be made; the write goes on without one.
std::string KeepBackup(const fs::path& file) {
    fs::path next = WithSuffix(file, ".bak.tmp");
    std::error_code ec;
    fs::remove(next, ec);
    fs::create_hard_link(file, next, ec);
    if (ec) fs::copy_file(file, next, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(next, WithSuffix(file, ".bak"), ec);
    return ec ? "no backup of save file " + Quoted(file) + ": " + ec.message() : std::string();
}

std::mutex& FaultLock() {
    static std::mutex lock;
    return lock;
}

std::function<int(const fs::path&)>& Fault() {
    static std::function<int(const fs::path&)> fault;
    return fault;
}

int InjectedFault(const fs::path& file) {
    std::lock_guard lock(FaultLock());
    return Fault() ? Fault()(file) : 0;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw SaveFileError(SystemError("cannot sync the data folder of", folder));
    bool ok = ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : SystemError("cannot sync the data folder of", folder);
    ::close(fd);
    if (!ok) throw SaveFileError(failure);
}

enum class Backup { Keep, Leave };

// Temporary file, sync, rename; the folder is synced by the caller. The temporary file is made afresh
// and never through a link, so nothing planted under its name is written to. Returns a warning for the
// caller to log (it may run on the writer's thread, which does not log).
std::string WriteFileAtomically(const fs::path& file, std::string_view bytes, Backup backup) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw SaveFileError("cannot create the data folder for " + Quoted(file) + ": " + ec.message());

    fs::path temp = WithSuffix(file, ".tmp");
    if (int fault = InjectedFault(file)) {
        errno = fault;
        throw SaveFileError(SystemError("cannot write save file", file));
    }
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
        throw SaveFileError(SystemError("cannot remove the stale temporary file of", file));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

    std::string warning = backup == Backup::Keep && Exists(file) ? KeepBackup(file) : std::string();
    fs::rename(temp, file, ec);
    if (ec) {
        ::unlink(temp.c_str());
        throw SaveFileError("cannot replace save file " + Quoted(file) + ": " + ec.message());
    }
    return warning;
}

void WriteAtomically(const fs::path& file, std::string_view bytes, Backup backup = Backup::Keep) {
    std::string warning = WriteFileAtomically(file, bytes, backup);
    if (!warning.empty()) Log::Warning(warning);
    SyncFolder(file.parent_path());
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

// The data folder's salt of each password, by a digest of the password (the password is not kept):
// the salt of the first of its files read in the run, or a new one when the first is written.
std::map<std::string, std::string>& FolderSalts() {
    static std::map<std::string, std::string> salts;
    return salts;
}

std::string PasswordDigest(const std::string& password) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(password.data(), password.size(), digest, &size, EVP_sha256(), nullptr);
    std::string out(reinterpret_cast<const char*>(digest), size);
    OPENSSL_cleanse(digest, sizeof digest);
    return out;
}

// The folder's salt for `password`, taking `candidate()` when it has none yet.
template <class F> const std::string& FolderSalt(const std::string& password, F&& candidate) {
    auto& salts = FolderSalts();
    std::string digest = PasswordDigest(password);
    auto found = salts.find(digest);
    if (found == salts.end()) found = salts.emplace(std::move(digest), candidate()).first;
    return found->second;
}

SaveCodec::Decoded DecodeFile(std::string_view bytes, const SaveSettings& settings) {
    SaveCodec::Decoded decoded = SaveCodec::Decode(bytes, PasswordOf(settings));
    if (settings.encrypt) FolderSalt(settings.password, [&] { return decoded.salt; });
    return decoded;
}

// The backup's bytes and values, or nullopt when there is none; an unreadable backup is kept aside.
std::optional<std::pair<std::string, SaveCodec::Decoded>> ReadBackup(const fs::path& file,
                                                                     const SaveSettings& settings) {
    fs::path backup = WithSuffix(file, ".bak");
    if (!Exists(backup)) return std::nullopt;
    try {
        std::string bytes = ReadBytes(backup);
        SaveCodec::Decoded decoded = DecodeFile(bytes, settings);
        return std::make_pair(std::move(bytes), std::move(decoded));
    } catch (const SaveFileError& e) {
        fs::path backupAside = MoveAside(backup);
        Log::Error("backup of save file " + Quoted(file) + " cannot be read either (" + e.what() +
                   "); kept as " + Quoted(backupAside));
        return std::nullopt;
    }
}

// The file's values. A file that does not decode is moved aside and replaced by its backup when that
// decodes; otherwise the file is gone (kept aside) and the error is thrown. A missing file with a
// backup that decodes is restored from it the same way.
SaveCodec::Decoded ReadDocument(const fs::path& file, const SaveSettings& settings) {
    std::string reason;
    std::string kept;
    if (!Exists(file)) {
        if (!Exists(WithSuffix(file, ".bak"))) return {};
        reason = "it is missing";
    } else {
        try {
            return DecodeFile(ReadBytes(file), settings);
        } catch (const SaveFileError& e) {
            reason = e.what();
        }
        fs::path aside = MoveAside(file);
        kept = "; kept as " + Quoted(aside);
        Log::Error("save file " + Quoted(file) + " cannot be read (" + reason + ")" + kept);
    }

    if (!settings.backupStandsIn)
        throw SaveFileError("save file " + Quoted(file) + " cannot be read (" + reason + ")" + kept);
    if (auto restored = ReadBackup(file, settings)) {
        WriteAtomically(file, restored->first);
        Log::Warning("save file " + Quoted(file) + " restored from its backup");
        return std::move(restored->second);
    }
    throw SaveFileError("save file " + Quoted(file) + " cannot be read (" + reason + ")" + kept +
                        ", the file starts empty");
}

SaveCodec::Decoded ReadDocumentOrEmpty(const fs::path& file, const SaveSettings& settings) {
    try {
        return ReadDocument(file, settings);
    } catch (const SaveFileError&) {
        return {}; // already logged and kept aside: the file starts afresh
    }
}

std::string Encode(SaveCodec::Decoded& document, const SaveSettings& settings) {
    if (!settings.encrypt) return SaveCodec::EncodePlain(document.values);
    // One salt per password for the whole folder, so one key serves all its files; a file read with a
    // salt of its own moves to the folder's when it is written.
    document.salt = FolderSalt(settings.password, SaveCodec::NewSalt);
    return SaveCodec::EncodeSealed(document.values, settings.password, document.salt);
}

// --- write-behind ---

struct Document {
    SaveCodec::Decoded content;
    SaveSettings settings;
    bool changed = false;
};

struct WriteBehindState {
    bool on = false;
    int holds = 0;
    LivenessToken engine;
    std::map<fs::path, Document> documents;
    std::unique_ptr<SaveWriter> writer;
    pid_t writerProcess = 0; // a child forked from the game has no writer thread, only its object
    std::function<void(const std::string&)> failureHandler;
};

WriteBehindState& State() {
    static WriteBehindState state;
    return state;
}

void ReportFailure(const std::string& message) {
    Log::Error(message);
    if (State().failureHandler) State().failureHandler(message);
}

SaveWriter& Writer() {
    WriteBehindState& state = State();
    if (state.writer && state.writerProcess != ::getpid()) (void)state.writer.release();
    if (!state.writer) {
        state.writerProcess = ::getpid();
        state.writer = std::make_unique<SaveWriter>(
            [](const fs::path& file, const std::string& bytes) {
                return WriteFileAtomically(file, bytes, Backup::Keep);
            },
            SyncFolder);
    }
    return *state.writer;
}

void ReportWriterFailures() {
    if (!State().writer) return;
    for (const SaveWriter::Report& report : Writer().TakeReports()) {
        if (report.failed)
            ReportFailure(report.message);
        else
            Log::Warning(report.message);
    }
}

// Everything changed goes to the writer as one batch: one folder sync after the last rename.
void HandOver() {
    std::vector<SaveWriter::Job> batch;
    for (auto& [file, document] : State().documents) {
        if (!document.changed) continue;
        std::string bytes;
        try {
            bytes = Encode(document.content, document.settings);
        } catch (const SaveFileError& e) {
            ReportFailure(e.what());
            continue;
        }
        document.changed = false;
        batch.push_back({file, std::move(bytes)});
    }
    if (!batch.empty()) Writer().Enqueue(std::move(batch));
}

// The file's values in memory, read from disk the first time.
Document& Cached(const fs::path& file, const SaveSettings& settings) {
    auto& documents = State().documents;
    if (auto it = documents.find(file); it != documents.end()) {
        it->second.settings = settings;
        return it->second;
    }
    Document document{{}, settings, false};
    try {
        document.content = ReadDocument(file, settings);
    } catch (const SaveFileError&) {
        documents.emplace(file, std::move(document)); // kept aside: the file now starts empty
        throw;
    }
    return documents.emplace(file, std::move(document)).first->second;
}

void EndWriteBehind() {
    SaveFile::Commit();
    SaveCodec::FinishKeyDerivations();
    WriteBehindState& state = State();
    state.on = false;
    state.holds = 0;
    state.engine = {};
    state.documents.clear();
    if (state.writer && state.writerProcess == ::getpid())
        state.writer.reset(); // its thread ends with the run
}

// Before a file is replaced as a whole (deleted, restored from its backup): its changes not yet handed
// over go with it, writes of it already queued land first, and it is read again afterwards. Writing its
// changes now would make the version being replaced the backup.
void Forget(const fs::path& file) {
    if (!State().on) return;
    State().documents.erase(file);
    if (State().writer) Writer().Wait();
}

} // namespace

void SaveFile::SetDataFolder(fs::path folder) {
    if (State().on) {
        Commit();
        State().documents.clear();
    }
    if (folder != Folder()) FolderSalts().clear();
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

void SaveFile::Save(const std::string& key, nlohmann::json value, const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    if (State().on) {
        Document* document = nullptr;
        try {
            document = &Cached(file, settings);
        } catch (const SaveFileError&) {
            document = &State().documents.at(file);
        }
        document->content.values[key] = std::move(value);
        document->changed = true;
        return;
    }
    SaveCodec::Decoded document = ReadDocumentOrEmpty(file, settings);
    document.values[key] = std::move(value);
    try {
        WriteAtomically(file, Encode(document, settings));
    } catch (const SaveFileError& e) {
        if (State().failureHandler) State().failureHandler(e.what());
        throw;
    }
}

std::optional<nlohmann::json> SaveFile::Load(const std::string& key, const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    if (State().on) {
        const nlohmann::json& values = Cached(file, settings).content.values;
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<nlohmann::json>(*it);
    }
    SaveCodec::Decoded document = ReadDocument(file, settings);
    auto it = document.values.find(key);
    if (it == document.values.end()) return std::nullopt;
    return std::move(*it);
}

bool SaveFile::KeyExists(const std::string& key, const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    if (State().on) return Cached(file, settings).content.values.contains(key);
    return ReadDocument(file, settings).values.contains(key);
}

void SaveFile::DeleteFile(const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    Forget(file);
    std::error_code ec;
    for (std::string_view suffix : {"", ".bak", ".tmp", ".bak.tmp"})
        fs::remove(WithSuffix(file, suffix), ec);
}

fs::path SaveFile::KeepAside(const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    if (State().on) Commit();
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

bool SaveFile::RestoreBackup(const SaveSettings& settings) {
    fs::path file = PathOf(settings);
    Forget(file);
    auto restored = ReadBackup(file, settings);
    if (!restored) return false;
    try {
        WriteAtomically(file, restored->first, Backup::Leave);
    } catch (const SaveFileError& e) {
        ReportFailure(std::string("save file ") + Quoted(file) +
                      " not restored from its backup: " + e.what());
        return false;
    }
    Log::Warning("save file " + Quoted(file) + " restored from its backup");
    return true;
}

fs::path SaveFile::KeepBackupAside(const SaveSettings& settings) {
    fs::path backup = WithSuffix(PathOf(settings), ".bak");
    if (State().on) Commit();
    if (!Exists(backup)) return {};
    fs::path aside = MoveAside(backup);
    Log::Warning("backup of save file " + Quoted(PathOf(settings)) + " kept as " + Quoted(aside));
    return aside;
}

void SaveFile::PrepareKey(const SaveSettings& settings) {
    if (!settings.encrypt) return;
    std::ifstream in(PathOf(settings), std::ios::binary);
    std::string head(64, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    SaveCodec::PrepareKey(head, settings.password);
}

void SaveFile::WriteBehind(Engine& engine) {
    WriteBehindState& state = State();
    if (state.on && state.engine.IsAlive()) return;
    if (state.on) EndWriteBehind(); // an engine gone without its shutdown reaching us
    state.on = true;
    state.holds = 0;
    state.engine = engine.Lifetime().Token();
    engine.Lifetime().Add(engine.AddSystem(EnginePhase::Draw, [] { SaveFile::Flush(); }));
    engine.Lifetime().OnCancel(EndWriteBehind);
}

bool SaveFile::IsWritingBehind() {
    return State().on;
}

void SaveFile::HoldWrites() {
    ++State().holds;
}

void SaveFile::ReleaseWrites() {
    if (State().holds > 0) --State().holds;
}

void SaveFile::Flush() {
    if (!State().on) return;
    ReportWriterFailures();
    if (State().holds == 0) HandOver();
}

void SaveFile::Commit() {
    if (!State().on) return;
    HandOver();
    if (State().writer) Writer().Wait();
    ReportWriterFailures();
}

void SaveFile::SetWriteFailureHandler(std::function<void(const std::string&)> handler) {
    State().failureHandler = std::move(handler);
}

void SaveFile::SetWriteFault(std::function<int(const fs::path&)> fault) {
    std::lock_guard lock(FaultLock());
    Fault() = std::move(fault);
}

} // namespace merrowin::engine
