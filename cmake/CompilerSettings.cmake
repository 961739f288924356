# Gives one of our own targets the language level and the warnings. A host's targets are left alone.
function(orvanto_configure_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF COMPILE_WARNING_AS_ERROR ${ORVANTO_STRICT})
    if(MSVC)
        target_compile_options(${target} PRIVATE /utf-8)
    elseif(ORVANTO_STRICT)
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
            -Wno-missing-field-initializers
            # When optimising, g++ 12 sees overlapping copies in plain std::string concatenation.
            $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
    endif()
endfunction()
