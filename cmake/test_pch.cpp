// The source that the precompiled GoogleTest header of the tests is made
// with (see suite_test_pch in suite.cmake); it has no code of its own.
