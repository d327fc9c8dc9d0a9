/*
 * Wraps SQLite's connections and prepared statements so that failures come out as exceptions.
 * Result codes go through Connection::check, which lets success pass, throws a FileFailure where
 * the cause is a known file error, and reports the rest as damage to the file at work. A Statement
 * binds its values and hands out a Rows, which steps through the results and resets the statement
 * when it is destroyed. A Statement points to its Connection, so the Connection must outlive it
 * and stay where it is.
 */
#include "platform/files/sqlite.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

#include "platform/files/file_error.h"

namespace tunebook {
namespace {

constexpr int patience_with_other_readers_ms = 1000;

FileError error_of_result(int result, int system_error) {
  switch (result) {
    case SQLITE_FULL: return FileError::DiskFull;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return error_of_errno(system_error);
    case SQLITE_PERM:
    case SQLITE_READONLY: return FileError::AccessDenied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileError::FileInUse;
    case SQLITE_NOMEM: return FileError::InsufficientMemory;
    case SQLITE_CONSTRAINT: return FileError::InvalidDataFile;
    // None means that no outside cause is known, which check takes as damage to the file.
    default: return FileError::None;
  }
}

// SQLite gives a null pointer for a blob of no bytes; with size 0 that makes an empty view.
std::string_view view_of(const void* bytes, int size) {
  return {static_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

// SQLite takes a null pointer for NULL, whatever the size.
const char* data_of(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

}  // namespace

void report_damage(const std::filesystem::path& file) {
  // An extension such as .K1 marks a key file. The letter must be a capital.
  const bool is_key = file.extension().string().starts_with(".K");
  throw FileDamage(file.filename().string(),
                   is_key ? FileError::InvalidKeyFile : FileError::InvalidDataFile);
}

Connection::Connection(const std::filesystem::path& file)
    : file_(file), handle_(nullptr, sqlite3_close_v2) {
  sqlite3* handle = nullptr;
  // Without the flag to create, a missing file is an error. NOMUTEX means that only one thread at
  // a time may use the connection.
  const int result =
      sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually gives a handle even when opening fails. Owning it before the check gets it
  // closed, and lets check ask it for the system's error.
  handle_.reset(handle);
  check(result, file_);
  sqlite3_busy_timeout(handle, patience_with_other_readers_ms);
  execute("PRAGMA cell_size_check = ON; PRAGMA trusted_schema = OFF");
}

void Connection::attach(const std::filesystem::path& file, const std::string& schema) {
  Statement(*this, "ATTACH ? AS " + schema, file).run(file.string());
  require_whole_pages(file, schema);
}

void Connection::require_whole_pages(const std::filesystem::path& file, const std::string& schema) {
  Statement pragma(*this, "PRAGMA " + schema + ".page_size", file);
  auto page_size = pragma.query();
  // With pages of 4096 bytes, a file of 8192 passes, but one of 10000 leaves 1808 over and is
  // damaged. An empty file leaves 0 and passes.
  if (!page_size.step() || file_size(file) % page_size.integer(0) != 0) report_damage(file);
}

void Connection::execute(const std::string& sql) {
  // Runs several statements in turn and stops at the first that fails. The failure names the
  // connection's own file, even if an attached one was at work.
  check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr), file_);
}

bool Connection::in_transaction() const { return sqlite3_get_autocommit(handle_.get()) == 0; }

std::int64_t Connection::changes() const { return sqlite3_changes(handle_.get()); }

void Connection::define(const char* name, Function function) {
  // There is room for one function only: defining a second would make the first name call it too.
  // SQLite also keeps `this`, so the connection must not move afterwards.
  function_ = std::move(function);
  const auto call = [](sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    auto& self = *static_cast<Connection*>(sqlite3_user_data(context));
    try {
      // Asking for the blob may convert the value, so its size is asked for afterwards.
      const void* blob = sqlite3_value_blob(arguments[1]);
      const std::string result = self.function_(sqlite3_value_int64(arguments[0]),
                                                view_of(blob, sqlite3_value_bytes(arguments[1])));
      if (result.empty()) return;
      sqlite3_result_blob64(context, result.data(), result.size(), SQLITE_TRANSIENT);
    } catch (...) {  // must not unwind through SQLite
      // The exception waits here while the error code ends the SQL statement; check then throws it
      // again in the caller.
      self.thrown_by_function_ = std::current_exception();
      sqlite3_result_error_code(context, SQLITE_INTERRUPT);
    }
  };
  check(sqlite3_create_function(handle_.get(), name, 2, SQLITE_UTF8, this, call, nullptr, nullptr),
        file_);
}

void Connection::check(int result, const std::filesystem::path& file) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Saved at once, before another call can change it.
  const int last_errno = errno;
  // The exchange empties the slot, so that the next failure is not blamed on this exception.
  if (thrown_by_function_) std::rethrow_exception(std::exchange(thrown_by_function_, nullptr));
  const int recorded_errno = sqlite3_system_errno(handle_.get());  // a commit records none
  const FileError error =
      error_of_result(result, recorded_errno != 0 ? recorded_errno : last_errno);
  if (!failed(error)) report_damage(file);
  throw FileFailure(file.filename().string(), error);
}

Statement::Statement(Connection& connection, const std::string& sql, std::filesystem::path file)
    : connection_(&connection),
      file_(file.empty() ? connection.file_ : std::move(file)),
      handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  // Only the first statement in the text is compiled. On failure the handle stays null, so there
  // is nothing to release.
  connection.check(sqlite3_prepare_v2(connection.handle_.get(), sql.c_str(), -1, &handle, nullptr),
                   file_);
  handle_.reset(handle);
}

void Statement::bind(int index, std::int64_t value) {
  connection_->check(sqlite3_bind_int64(handle_.get(), index, value), file_);
}

void Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's bytes need not last until the
  // step.
  connection_->check(sqlite3_bind_text64(handle_.get(), index, data_of(text), text.size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8),
                     file_);
}

void Statement::bind(int index, Blob blob) {
  connection_->check(sqlite3_bind_blob64(handle_.get(), index, data_of(blob.bytes),
                                         blob.bytes.size(), SQLITE_TRANSIENT),
                     file_);
}

// SQLite refuses to bind to a statement that is still under way, so a Rows must be gone before the
// same statement is queried again. The result is ignored, as step has already reported any
// failure.
Statement::Rows::~Rows() { sqlite3_reset(statement_.handle_.get()); }

bool Statement::Rows::step() {
  const int result = sqlite3_step(statement_.handle_.get());
  statement_.connection_->check(result, statement_.file_);
  return result == SQLITE_ROW;
}

std::int64_t Statement::Rows::integer(int column) const {
  // Columns count from 0, whereas bound parameters count from 1. NULL reads as 0.
  return sqlite3_column_int64(statement_.handle_.get(), column);
}

std::string_view Statement::Rows::bytes(int column) const {
  // The view points into SQLite's memory, so it must be copied to be kept past the next step.
  const void* blob = sqlite3_column_blob(statement_.handle_.get(), column);
  return view_of(blob, sqlite3_column_bytes(statement_.handle_.get(), column));
}

}  // namespace tunebook
