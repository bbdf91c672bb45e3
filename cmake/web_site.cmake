# The web site's last step, run with cmake -P once every file of the site is built:
# the service worker, which caches this build's files under a name made from their
# contents, and a gzip copy beside each file a browser takes compressed, for servers
# that send it as it is (tools/web_serve.py).
#   -DSITE=folder of the site  -DTEMPLATE=the service worker's source
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(FILTER names EXCLUDE REGEX "\\.gz$")
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(contents "")
set(GLYPH_SITE_FILES "  './',\n")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND GLYPH_SITE_FILES "  './${name}',\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 GLYPH_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)

foreach(name IN LISTS names ITEMS sw.js)
  if(name MATCHES "\\.(html|js|wasm|psf|svg|txt|webmanifest)$")
    # -n leaves the name and time out, so the same file always packs the same.
    execute_process(COMMAND gzip -9 -n -k -f ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not pack ${SITE}/${name}")
    endif()
  endif()
endforeach()
