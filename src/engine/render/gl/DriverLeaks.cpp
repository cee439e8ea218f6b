// Graphics drivers, and the message bus that a window on X talks to, keep a few allocations for
// good. The leak checker is told to pass over what they allocate, which it can recognise only while
// they are still loaded.

#if __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" int dlclose(void*)
{
    return 0;
}

#endif
