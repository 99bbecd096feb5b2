#pragma once
// Thrown into a routine whose wait was cancelled (its token fired, or the scheduler shut down).
// An ordinary way for a flow to end: a forgotten task that ends with it is not an error.
#include <exception>

namespace Engine {

class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace Engine
