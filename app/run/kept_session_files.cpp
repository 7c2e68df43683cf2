/*
 * Writes a line of play to disk in two ways. KeptSessionFiles claims a new file for the first
 * piece and for each branch; once a claim or a write fails, refused_ stays set and later pieces
 * are dropped without a word. MirroredRecord keeps to one path and lets its errors reach the
 * caller.
 */
#include "app/run/kept_session_files.hpp"

#include <cstdio>
#include <stdexcept>

#include "app/run/kept_sessions.hpp"
#include "formats/usage_error.hpp"
#include "formats/whole_file.hpp"
#include "formats/write_error.hpp"

namespace twig {

namespace {

constexpr const char* kRecordFile = "record file";

}  // namespace

void KeptSessionFiles::Append(std::string_view piece) {
  if (!file_) {
    Start();
  }
  Write(piece);
}

void KeptSessionFiles::Branch(std::string_view past) {
  file_.reset();
  Start();
  Write(past);
}

void KeptSessionFiles::Start() {
  if (refused_) {
    return;
  }
  try {
    path_ = ClaimKeptSession(folder_);
    // The claim has already made the file, empty, so it is opened to add to.
    file_.emplace(*path_, OutputFile::Start::AfterWhatIsThere, "kept session");
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "twiglings: this session is not kept: %s\n", error.what());
    refused_ = true;
  }
}

void KeptSessionFiles::Write(std::string_view piece) {
  if (refused_) {
    return;
  }
  try {
    // file_ is open here: the callers run Start when it is not, and a failed Start sets refused_.
    file_->Write(piece);
  } catch (const WriteError& error) {
    std::fprintf(stderr, "twiglings: this session is no longer kept: %s\n", error.what());
    refused_ = true;
    file_.reset();
  }
}

MirroredRecord::MirroredRecord(std::filesystem::path path) : path_(std::move(path)) {
  file_.emplace(path_, OutputFile::Start::Empty, kRecordFile);
}

void MirroredRecord::Branch(std::string_view past) {
  if (IsStreamOutput(path_)) {
    file_->Write(past);  // a stream cannot be written anew: the branch follows what went before
    return;
  }
  // Closed before the same path is written whole, then opened again so that later pieces follow
  // the past.
  file_.reset();
  WriteWholeFile(path_, past, kRecordFile);
  file_.emplace(path_, OutputFile::Start::AfterWhatIsThere, kRecordFile);
}

}  // namespace twig
