#pragma once

// The engine's own numeric supernodal Cholesky factorization of the stiffness matrix.

#include <cholmod.h>

// The numeric LL' factorization of the engine's stiffness, over the
// supernodal symbolic analysis the sparse library made, written into its
// factor so that its solve and condition estimate work on the result as on
// its own. It is ours because the library's factorization hands every
// supernode to the multithreaded BLAS, whose threads spin between the many
// small calls: independent subtrees of the supernodal elimination tree go to
// threads of their own here, each calling the BLAS on one thread, and the
// large supernodes at the top are shared out in fixed column blocks. Every
// entry receives its terms in an order fixed by the matrix alone, so the
// digits are the same for any thread count and every run.

namespace zeb {

// Factors the symmetric matrix `a` (upper triangle stored, int indices) into
// `l`, a supernodal symbolic factor `cholmod_analyze` made for it, using up to
// `threads` threads. True when `l` then holds the LL' factor (`minor` = n,
// status OK). False when the matrix is not positive definite, the factor is
// not in the expected form or memory ran out: `l`'s values are then
// meaningless and the caller factors with `cholmod_factorize`, which reports
// the failure as it always has.
bool FactorSupernodal(const cholmod_sparse& a, cholmod_factor* l, cholmod_common& c, int threads);

}  // namespace zeb
