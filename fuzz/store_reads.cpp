// The store's typed reads from any rows: each input line is one row of the prefs table
// ("key<TAB>type<TAB>form<TAB>value", the form i, f, t or b storing the value as an integer, a
// real, a text or a blob), written with SQLite itself; the store then opens the file and every
// key is read as every type. Values come back converted or are left unread with a log line.
#include <sqlite3.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "platform/StoreOpener.h"

namespace {

void Insert(sqlite3* db, const std::string& line) {
  std::istringstream fields(line);
  std::string key, type, form, value;
  std::getline(fields, key, '\t');
  std::getline(fields, type, '\t');
  std::getline(fields, form, '\t');
  std::getline(fields, value);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &row, nullptr);
  sqlite3_bind_text(row, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(row, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
  const char kind = form.empty() ? 't' : form[0];
  if (kind == 'i') sqlite3_bind_int64(row, 3, std::strtoll(value.c_str(), nullptr, 10));
  if (kind == 'f') sqlite3_bind_double(row, 3, std::strtod(value.c_str(), nullptr));
  if (kind == 'b') sqlite3_bind_blob(row, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (kind != 'i' && kind != 'f' && kind != 'b') {
    sqlite3_bind_text(row, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  sqlite3_step(row);
  sqlite3_finalize(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = nk::fuzz::ScratchFolder() / "store";
  std::filesystem::remove_all(folder);
  nk::StoreOpener::Open(folder.string()).reset();  // a fresh file with the prefs table
  sqlite3* db = nullptr;
  sqlite3_open((folder / nk::StoreOpener::kFileName).c_str(), &db);
  // Other writers do not get the store's leave to skip the type check; rows it refuses are dropped.
  sqlite3_exec(db, "PRAGMA ignore_check_constraints=ON; BEGIN", nullptr, nullptr, nullptr);
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) Insert(db, line);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  const auto store = nk::StoreOpener::Open(folder.string());
  for (const nk::StoredEntry& entry : store->All()) {
    store->GetInt(entry.key, 0);
    store->GetFloat(entry.key, 0.0f);
    store->GetString(entry.key, "");
  }
  return 0;
}
