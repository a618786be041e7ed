# Draws one SVG as a PNG, at the factor in its data-scale attribute or else at twice its size.
# Usage: cmake -DRSVG_CONVERT=... -DSVG=... -DPNG=... -P rasterise.cmake

set(scale 2)
file(READ ${SVG} text)
if(text MATCHES "<svg[^>]*data-scale=\"([0-9.]+)\"")
  set(scale ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${PNG} ${SVG} COMMAND_ERROR_IS_FATAL ANY)
