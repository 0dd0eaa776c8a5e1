#pragma once
// Shared helpers for the window tests; filled in as the windows grow.
