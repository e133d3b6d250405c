#pragma once

#include <nlohmann/json_fwd.hpp>

// A scene object that travels by reference in a payload (a die, a cell). The bus never owns it.
class PayloadObject {
 public:
  virtual ~PayloadObject() = default;
  virtual nlohmann::json ToJson() const = 0;

 protected:
  PayloadObject() = default;
  PayloadObject(const PayloadObject&) = default;
  PayloadObject& operator=(const PayloadObject&) = default;
};
