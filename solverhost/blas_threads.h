#pragma once

// How many threads the engine runs and how many the dense kernels inside its
// tasks may use. The multithreaded BLAS keeps its idle threads spinning
// between calls: called per block from the engine's own threads (or once per
// supernode on one thread) they steal the time of the threads that compute,
// and the way it splits a call changes the last digits. So the kernels always
// run on one thread and the parallelism is the engine's own.

#include <string>

namespace zeb {

// The cores the machine has (at least 1).
int MachineCores();

// The engine's thread count: OMP_NUM_THREADS when it holds a positive
// number, else OPENBLAS_NUM_THREADS, else every core of the machine. Read
// from the environment only: nothing is measured.
struct EngineThreadCount {
  int threads = 1;
  std::string source;  // for the log: "OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS" or "the machine's cores"
};
EngineThreadCount EngineThreads();

// Sets the BLAS thread count for its lifetime and puts back the previous one
// after, whatever the thread variables of the environment say. Does nothing
// when the BLAS in use cannot be told (not OpenBLAS).
class ScopedBlasThreads {
 public:
  explicit ScopedBlasThreads(int threads);
  ~ScopedBlasThreads();
  ScopedBlasThreads(const ScopedBlasThreads&) = delete;
  ScopedBlasThreads& operator=(const ScopedBlasThreads&) = delete;
  // The count in force, or 0 when the BLAS was left alone.
  int threads() const { return set_ ? threads_ : 0; }

 private:
  int previous_ = 0;
  int threads_ = 0;
  bool set_ = false;
};

}  // namespace zeb
