#pragma once

#include <stdexcept>

namespace frontend {

// The window, its GL context or a GL resource could not be made; the message says why.
class FrontendError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace frontend
