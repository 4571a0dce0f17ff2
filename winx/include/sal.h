// winx: the source annotations of the Windows API. They tell a code analyser what a
// parameter or result holds; compilers ignore them, and here every one is empty.
#pragma once

// Parameters.
#define _In_
#define _In_opt_
#define _In_z_
#define _In_opt_z_
// The forms with parentheses vanish together with their arguments, so a count may name a parameter
// declared later in the same list, as in f(_In_reads_(n) const int* p, size_t n).
#define _In_reads_(count)
#define _In_reads_opt_(count)
#define _In_reads_z_(count)
#define _In_reads_or_z_(count)
#define _In_reads_bytes_(size)
#define _In_reads_bytes_opt_(size)
// No bound is tested at run time: a parameter marked _In_range_(1, 10) still accepts 0 or 11, so a
// function that depends on the range has to check it.
#define _In_range_(low, high)
#define _In_count_(count)
#define _In_opt_count_(count)
#define _In_bytecount_(size)
#define _In_NLS_string_(count)
#define _Out_
#define _Out_opt_
#define _Out_z_
#define _Out_writes_(count)
#define _Out_writes_opt_(count)
#define _Out_writes_z_(count)
#define _Out_writes_opt_z_(count)
// Capacity first, then the part filled. An argument such as *used is dropped before compilation,
// so the pointer is not read here even when it is NULL.
#define _Out_writes_to_(count, written)
#define _Out_writes_to_opt_(count, written)
#define _Out_writes_all_(count)
#define _Out_writes_bytes_(size)
#define _Out_writes_bytes_opt_(size)
#define _Out_writes_bytes_to_(size, written)
#define _Out_writes_bytes_all_(size)
#define _Out_range_(low, high)
#define _Out_cap_(count)
#define _Out_z_cap_(count)
#define _Out_bytecap_(size)
#define _Inout_
#define _Inout_opt_
#define _Inout_z_
#define _Inout_opt_z_
#define _Inout_updates_(count)
#define _Inout_updates_opt_(count)
#define _Inout_updates_z_(count)
#define _Inout_updates_bytes_(size)
#define _Inout_cap_(count)
#define _Outptr_
#define _Outptr_opt_
#define _Outptr_result_maybenull_
#define _Outptr_opt_result_maybenull_
#define _Outptr_result_z_
#define _Outptr_result_buffer_(count)
#define _Outptr_result_bytebuffer_(size)
#define _COM_Outptr_
#define _COM_Outptr_opt_
#define _Deref_out_
#define _Deref_out_opt_
#define _Deref_out_z_
#define _Reserved_
#define _Frees_ptr_
#define _Frees_ptr_opt_
#define _Pre_
#define _Post_
#define _Pre_notnull_
#define _Pre_maybenull_
#define _Pre_valid_
#define _Pre_z_
#define _Post_z_
#define _Post_valid_
#define _Post_invalid_
#define _Post_ptr_invalid_
#define _Pre_satisfies_(condition)
#define _Post_satisfies_(condition)
#define _Notnull_
#define _Maybenull_
#define _Null_terminated_
#define _NullNull_terminated_
#define _Field_z_
// On a struct member these add no tokens, so the record's size and layout stay the same with or
// without them.
#define _Field_size_(count)
#define _Field_size_opt_(count)
#define _Field_size_bytes_(size)
#define _Field_size_part_(size, count)
#define _Field_range_(low, high)
#define _Printf_format_string_
#define _Scanf_format_string_
#define _Scanf_s_format_string_
#define _Format_string_impl_(kind, where)
#define _Printf_format_string_params_(count)

// Results and whole functions.
#define _Ret_
#define _Ret_z_
#define _Ret_maybenull_
#define _Ret_maybenull_z_
#define _Ret_notnull_
#define _Ret_opt_
#define _Ret_valid_
#define _Ret_writes_(count)
#define _Ret_writes_z_(count)
#define _Ret_writes_bytes_(size)
#define _Ret_writes_maybenull_(count)
#define _Ret_range_(low, high)
#define _Result_nullonfailure_
#define _Result_zeroonfailure_
#define _Check_return_
#define _Must_inspect_result_
#define _Use_decl_annotations_
// The condition may use the keyword return as a value, as in _Success_(return != 0), only because
// the text is discarded before the compiler parses it.
#define _Success_(condition)
#define _Return_type_success_(condition)
#define _Always_(annotations)
// Exactly two arguments: commas inside nested parentheses do not split them, so _When_(n > 0,
// _Out_writes_to_(n, *used)) is accepted, while a further bare comma is a preprocessor error.
#define _When_(condition, annotations)
#define _On_failure_(annotations)
// The condition is not evaluated, so a call or an increment written inside it never runs; used as
// a statement, it leaves just the semicolon.
#define _Analysis_assume_(condition)
#define _Analysis_mode_(mode)
#define _Strict_type_match_
#define _Points_to_data_
#define _Literal_
#define _Translates_Win32_to_HRESULT_(error)
#define _Function_class_(name)
#define _Raises_SEH_exception_
#define _Maybe_raises_SEH_exception_
// These take and release nothing: the locking has to be in the function's own code.
#define _Acquires_lock_(lock)
#define _Releases_lock_(lock)
#define _Requires_lock_held_(lock)
#define _Guarded_by_(lock)

// The older spelling. `__in` and `__out` are names the C++ standard library uses
// for its own parameters, so, as on Windows, only C programs have them.
#ifndef __cplusplus
#define __in
#define __out
#endif
#define __inout
#define __in_opt
#define __out_opt
#define __inout_opt
#define __in_z
#define __in_opt_z
#define __out_z
#define __inout_z
// ecount counts elements and bcount bytes: 16 four-byte elements are __in_ecount(16) or
// __in_bcount(64).
#define __in_ecount(count)
#define __in_ecount_opt(count)
#define __in_bcount(size)
#define __in_bcount_opt(size)
#define __in_ecount_z(count)
#define __out_ecount(count)
#define __out_ecount_opt(count)
#define __out_ecount_z(count)
#define __out_ecount_part(count, length)
#define __out_ecount_part_opt(count, length)
#define __out_bcount(size)
#define __out_bcount_opt(size)
#define __out_bcount_part(size, length)
#define __inout_ecount(count)
#define __inout_ecount_opt(count)
#define __inout_bcount(size)
#define __inout_bcount_opt(size)
#define __deref_out
#define __deref_out_opt
// The count describes the buffer reached through the pointer, not the pointer argument itself.
#define __deref_out_ecount(count)
#define __deref_opt_out
#define __deref_inout
#define __checkReturn
