#pragma once

// Most listeners take themselves off the bus here; a few leave it empty.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;

 protected:
  IDisposable() = default;
  IDisposable(const IDisposable&) = default;
  IDisposable& operator=(const IDisposable&) = default;
};
