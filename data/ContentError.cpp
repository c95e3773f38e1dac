/*
 * Turns findings into lines of the form file:pointer: severity: message, which ContentError joins
 * with newlines for what() and messages() returns one by one.
 */
#include "data/ContentError.h"

namespace data {

namespace {

std::string joined(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const auto& fault : faults) text += (text.empty() ? "" : "\n") + fault.text();
  return text;
}

}  // namespace

std::string ContentFault::text() const {
  return file + (pointer.empty() ? "" : ":" + pointer) + (isError() ? ": error: " : ": warning: ") +
         message;
}

// The base class is initialised before errors_, so the joined text is built while the vector still
// holds its faults.
ContentError::ContentError(std::vector<ContentFault> errors)
    : std::runtime_error(joined(errors)), errors_(std::move(errors)) {}

std::vector<std::string> ContentError::messages() const {
  std::vector<std::string> out;
  for (const auto& fault : errors_) out.push_back(fault.text());
  return out;
}

}  // namespace data
