# The web site's last step, run with cmake -P once every other file of the site is
# built: the page, which names its files with the build's name so that no HTTP cache
# mixes two builds; the service worker, which caches this build's files under that
# name and checks each against its SHA-256; and a gzip copy beside each file a browser
# takes compressed, for servers that send it as it is (tools/web_serve.py).
#   -DSITE=folder of the site  -DTEMPLATE=the service worker's source
#   -DINDEX=the page's source, with @GLYPH_SITE_VERSION@ where the build's name goes
#   -DBROTLI=the brotli program, or empty for gzip copies only
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(FILTER names EXCLUDE REGEX "\\.(gz|br)$")
list(REMOVE_ITEM names sw.js index.html)
list(SORT names)
file(SHA256 ${INDEX} contents)
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 GLYPH_SITE_VERSION)
configure_file(${INDEX} ${SITE}/index.html @ONLY)

list(APPEND names index.html)
list(SORT names)
set(GLYPH_SITE_FILES "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND GLYPH_SITE_FILES "  '${name}': '${hash}',\n")
endforeach()
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

foreach(name IN LISTS names ITEMS sw.js)
  if(name MATCHES "\\.(html|js|wasm|psf|svg|txt|webmanifest)$")
    # -n leaves the name and time out, so the same file always packs the same.
    execute_process(COMMAND gzip -9 -n -k -f ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not pack ${SITE}/${name}")
    endif()
    # Brotli beside it, a fifth smaller again, for browsers that take it.
    if(BROTLI)
      # Written by the shell's rules, not with brotli's own mode (only the owner's).
      execute_process(COMMAND ${BROTLI} -q 11 -c ${SITE}/${name}
                      OUTPUT_FILE ${SITE}/${name}.br RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "brotli could not pack ${SITE}/${name}")
      endif()
    endif()
  endif()
endforeach()
