#pragma once

// A thin layer over SQLite. Every failure is thrown as a FileFailure that names the file at work.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tunebook {

struct Blob {
  std::string_view bytes;
};

class Connection {
 public:
  // `file` must exist. An empty file is an empty database.
  explicit Connection(const std::filesystem::path& file);

  void attach(const std::filesystem::path& file, const std::string& schema);
  // SQLite notices missing pages, but would read a last page that is cut short as zeros.
  void require_whole_pages(const std::filesystem::path& file, const std::string& schema);
  void execute(const std::string& sql);
  bool in_transaction() const;
  std::int64_t changes() const;

  // Defines the SQL function `name(integer, blob)`. An empty result is NULL.
  using Function = std::function<std::string(std::int64_t, std::string_view)>;
  void define(const char* name, Function function);

 private:
  friend class Statement;
  void check(int result, const std::filesystem::path& file);

  std::filesystem::path file_;
  Function function_;
  std::exception_ptr thrown_by_function_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  // One run of a statement. What it gives is valid until it steps on or is destroyed.
  class Rows {
   public:
    explicit Rows(Statement& statement) : statement_(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool step();
    std::int64_t integer(int column) const;
    std::string_view bytes(int column) const;

   private:
    Statement& statement_;
  };

  // A failure is laid at the door of `file`, or else of the connection's own.
  Statement(Connection& connection, const std::string& sql, std::filesystem::path file = {});

  template <typename... Values>
  Rows query(const Values&... values) {
    [[maybe_unused]] int index = 0;
    (bind(++index, values), ...);
    return Rows(*this);
  }

  template <typename... Values>
  void run(const Values&... values) {
    query(values...).step();
  }

 private:
  void bind(int index, std::int64_t value);
  void bind(int index, std::string_view text);
  void bind(int index, Blob blob);

  Connection* connection_;
  std::filesystem::path file_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

// Throws the FileDamage that suits a record, memo or key file.
[[noreturn]] void report_damage(const std::filesystem::path& file);

}  // namespace tunebook
