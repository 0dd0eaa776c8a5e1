# What `cmake --graphviz=<file>` draws: our targets and their links, without
# Qt, the test programs, the warning flags every target links, or helpers.
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^starodavki_warnings$;_layers$;_autogen;_resources_;^gtest;^gmock;^test_;_tests$;_test_support$;^fuzz_")
