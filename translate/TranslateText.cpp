/*
 * Picks the direction from the raw source before escaping it, and decodes entities last, on what
 * ExciteSorceProcess returns for the page.
 */
#include "TranslateText.h"

#include "Direction.h"
#include "Escaping.h"
#include "Extraction.h"
#include "ServiceHost.h"

Text TranslateText(TIdHTTP& client, const Text& source)
{
    const Text direction = LungAutoSelect(source);
    const Text escaped = EscapeSourceText(source);
    const Text url = ComposeRequestUrl(ServiceHost(), escaped, direction);
    const Text page = client.Get(url);
    return DecodeEntities(ExciteSorceProcess(page));
}
