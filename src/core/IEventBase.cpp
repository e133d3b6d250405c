/*
 * Builds a listener's text form from its run-time type and address.
 */
#include "core/IEventBase.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The ABI call returns a malloc'ed buffer, hence std::free as deleter; if it fails, the mangled
  // name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string IEventBase::ToString() const {
  // The cast to const void* yields the start of the whole listener object, not of its IEventBase
  // part.
  return fmt::format("{}@{}", ReadableTypeName(typeid(*this)), dynamic_cast<const void*>(this));
}
