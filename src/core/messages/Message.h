#pragma once

#include <nlohmann/json_fwd.hpp>

// Base of the records that travel as payloads; a payload owns a copy of its record.
class Message {
 public:
  virtual ~Message() = default;
  // An object of the fields by name: enumerations as integers, nested records as objects.
  virtual nlohmann::json ToJson() const = 0;

 protected:
  Message() = default;
  Message(const Message&) = default;
  Message& operator=(const Message&) = default;
};
