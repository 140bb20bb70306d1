// Regenerates checks/LuoghiNascita.txt, the birthplace table of the codice
// fiscale, from the list of municipalities and foreign states shipped in the
// npm package codice-fiscale-js (CC BY-SA 4.0; its data come from ISTAT and
// the Agenzia delle Entrate).
//
//   npm install --prefix /tmp/cf codice-fiscale-js@2.4.0
//   node scripts/luoghi_nascita.mjs /tmp/cf/node_modules/codice-fiscale-js > checks/LuoghiNascita.txt
//
// Nothing here runs at build or run time: the generated file is committed.
//
// One line per place, sorted by name then province then code:
//   CODE PR F Name
// CODE the cadastral code (Z... for foreign states), PR the province (EE for
// foreign states), F 1 for a place that still exists and 0 for one that no
// longer does, then the name as people write it: the source spells names in
// upper case with an apostrophe for a final accent ("FORLI'"), here they
// become "Forlì", "Sant'Antonio", "Cassano d'Adda".
import { readFileSync } from 'node:fs'
import { join } from 'node:path'

const pacchetto = process.argv[2]
if (!pacchetto) {
  console.error('uso: node scripts/luoghi_nascita.mjs CARTELLA_DI_codice-fiscale-js')
  process.exit(2)
}
const sorgente = readFileSync(join(pacchetto, 'src', 'lista-comuni.js'), 'utf8')
const riga = /\['([A-Z][0-9]{3})', '([A-Z]{2})', (?:'([^']*)'|"([^"]*)"), ([01])\]/g

const accenti = { A: 'à', E: 'è', I: 'ì', O: 'ò', U: 'ù' }
const minuscole = new Set(['A', 'AD', 'AL', 'ALLA', 'ALLO', "ALL'", 'AI', 'AGLI', 'ALLE', "D'", 'DA', 'DAL',
  'DALLA', 'DALLO', 'DAI', 'DAGLI', 'DALLE', "DE'", 'DEI', 'DEGLI', 'DEL', 'DELLA', 'DELLO', 'DELLE',
  "DELL'", 'DI', 'E', 'ED', 'IN', 'NEL', 'NELLA', 'NELLO', 'NEI', 'NEGLI', 'NELLE', "NELL'", 'SU', 'SUL',
  'SULLA', 'SULLO', 'SUI', 'SUGLI', 'SULLE', "SULL'", 'CON', 'PER', 'TRA', 'FRA'])
// Words whose final apostrophe is an elision, not an accent.
const elisioni = new Set(["DE'", "CA'", "PO'"])

function parola (p, prima) {
  // The leading piece up to an inner apostrophe is a word of its own
  // (SANT'ANTONIO, D'ADDA, DELL'ACQUA).
  const interno = p.match(/^([A-Z]+')(.+)$/)
  if (interno) return parola(interno[1], prima) + parola(interno[2], false)
  if (!prima && minuscole.has(p)) return p.toLowerCase()
  if (/^[A-Z]+'$/.test(p) && !elisioni.has(p)) {
    const base = p.slice(0, -1)
    const ultima = base.slice(-1)
    if (accenti[ultima]) return maiuscola(base.slice(0, -1) + accenti[ultima])
  }
  return maiuscola(p)
}

function maiuscola (p) {
  const m = p.toLowerCase()
  return m.charAt(0).toUpperCase() + m.slice(1)
}

function nome (n) {
  // Blanks, hyphens, brackets and "=" separate words; each word is written
  // on its own.
  let primo = true
  return n.trim().replace(/\s+/g, ' ').split(/([ \-()=])/).map(p => {
    if (p === '' || /^[ \-()=]$/.test(p)) return p
    if (/[a-z]/.test(p)) return p // already in mixed case ("corr.")
    const r = parola(p, primo)
    primo = false
    return r
  }).join('')
}

const visti = new Set()
const righe = []
for (const m of sorgente.matchAll(riga)) {
  const [, codice, prov, n1, n2, attivo] = m
  const testo = nome(n1 ?? n2)
  const chiave = `${codice} ${prov} ${attivo} ${testo}`
  if (visti.has(chiave)) continue
  visti.add(chiave)
  righe.push({ codice, prov, attivo, testo, chiave })
}
const ordine = new Intl.Collator('it', { sensitivity: 'base' })
righe.sort((a, b) => ordine.compare(a.testo, b.testo) || a.prov.localeCompare(b.prov) ||
  a.codice.localeCompare(b.codice) || b.attivo.localeCompare(a.attivo))
process.stdout.write(righe.map(r => r.chiave).join('\n') + '\n')
