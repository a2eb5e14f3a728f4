#pragma once
// The running stage's save store, as the clock asks it to write the run at daybreak; the stage's
// one save store (above) answers.
namespace nk {

class RunSaver {
 public:
  static inline RunSaver* current = nullptr;

  virtual void Save() = 0;

 protected:
  ~RunSaver() = default;
};

}  // namespace nk
