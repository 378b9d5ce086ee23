#pragma once

// How many threads the dense kernels of the factorization may use. The
// multithreaded BLAS keeps its idle threads spinning between calls: on a
// machine whose cores are busy with other work they steal the time of the
// threads that compute, and a solve of seconds takes minutes. So the engine
// gives the BLAS only the cores that are idle when the factorization starts.

namespace zeb {

// The cores the machine has (at least 1).
int MachineCores();

// Cores that were idle over a short look at the machine (at least 1, at most
// the cores there are).
int IdleCores();

// Sets the BLAS thread count for its lifetime and puts back the previous one
// after. Does nothing when the BLAS in use cannot be told (not OpenBLAS) or
// when the user chose a count through OPENBLAS_NUM_THREADS or OMP_NUM_THREADS.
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
