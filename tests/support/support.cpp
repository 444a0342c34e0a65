// Shared helpers for the tests live in the headers of this folder.
