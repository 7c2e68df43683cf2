// The unwinder's side of WebAssembly exceptions, in place of the threaded C++ runtime's own.
//
// The compiler's landing pads read the personality's answer from __wasm_lpad_context as an
// ordinary global, but the runtime built for threads defines it thread-local: the answer is
// written where the landing pad never looks, so every catch rethrows and each exception escapes
// uncaught. Defining every function of that runtime unit here, around an ordinary global, keeps
// the linker from taking its copy. One global is enough: the program runs on one thread.

#include <unwind.h>

#include <cstdint>

namespace {

// The layout the compiler's landing pads expect.
struct LandingPadContext {
  std::uintptr_t lpad_index;
  std::uintptr_t lsda;
  std::uintptr_t selector;
};

LandingPadContext& LandingPad(_Unwind_Context* context) {
  return *reinterpret_cast<LandingPadContext*>(context);
}

}  // namespace

// The names are the runtime's own, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

_Unwind_Reason_Code __gxx_personality_wasm0(int version, _Unwind_Action actions,
                                            std::uint64_t exception_class,
                                            _Unwind_Exception* exception, _Unwind_Context* context);

LandingPadContext __wasm_lpad_context;

// Called by each landing pad. WebAssembly unwinds in one phase, so only the cleanup phase runs.
_Unwind_Reason_Code _Unwind_CallPersonality(void* exception_pointer) {
  auto* exception = static_cast<_Unwind_Exception*>(exception_pointer);
  __wasm_lpad_context.selector = 0;
  return __gxx_personality_wasm0(1, _UA_CLEANUP_PHASE, exception->exception_class, exception,
                                 reinterpret_cast<_Unwind_Context*>(&__wasm_lpad_context));
}

_Unwind_Reason_Code _Unwind_RaiseException(_Unwind_Exception* exception) {
  __builtin_wasm_throw(0, exception);
}

void _Unwind_DeleteException(_Unwind_Exception* exception) {
  if (exception->exception_cleanup != nullptr) {
    exception->exception_cleanup(_URC_FOREIGN_EXCEPTION_CAUGHT, exception);
  }
}

// The personality sets only the selector, its register 1.
void _Unwind_SetGR(_Unwind_Context* context, int index, _Unwind_Word value) {
  if (index == 1) {
    LandingPad(context).selector = value;
  }
}

// The personality turns this into a 1-based call-site index by taking 1 off, hence the 2.
_Unwind_Word _Unwind_GetIP(_Unwind_Context* context) { return LandingPad(context).lpad_index + 2; }

void _Unwind_SetIP(_Unwind_Context* /*context*/, _Unwind_Word /*value*/) {}

void* _Unwind_GetLanguageSpecificData(_Unwind_Context* context) {
  return reinterpret_cast<void*>(LandingPad(context).lsda);
}

_Unwind_Ptr _Unwind_GetRegionStart(_Unwind_Context* /*context*/) { return 0; }
}
// NOLINTEND(bugprone-reserved-identifier)
