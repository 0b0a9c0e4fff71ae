/*
 * Replaces global allocation operators so that, between a CountedAllocations' construction and
 * destruction, the forms of new defined here raise a counter on the constructing thread.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

// The program's own operator new and delete, over malloc and free, so that a test can count.
namespace {

thread_local bool counting = false;
thread_local std::size_t counted = 0;

void* Allocate(std::size_t size) {
  if (counting) ++counted;
  // malloc(0) may return null without having failed, so an empty request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Does not go through Allocate, whose bad_alloc would end the program on leaving a noexcept
// function; failure is a null return here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++counted;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

CountedAllocations::CountedAllocations() {
  // Counting starts afresh, so a second counter made while one lives would wipe the first one's
  // count.
  counted = 0;
  counting = true;
}

CountedAllocations::~CountedAllocations() { counting = false; }

std::size_t CountedAllocations::count() const { return counted; }
