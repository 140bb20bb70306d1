// Regenerates tests/checks/dati/PersoneCodFisc.tsv: persons with the codice
// fiscale computed by an implementation independent of ours, the npm package
// codice-fiscale-js, against which the program's own computing and decoding
// are tested.
//
//   npm install --prefix /tmp/cf codice-fiscale-js@2.4.0
//   node scripts/persone_codfisc.mjs /tmp/cf/node_modules/codice-fiscale-js > tests/checks/dati/PersoneCodFisc.tsv
//
// The persons are drawn with a fixed seed, so the file comes out the same
// every time. Birthplaces come from checks/LuoghiNascita.txt: municipalities
// that exist, municipalities that no longer exist and foreign states.
//
// That package treats an accented letter as neither vowel nor consonant
// (it would drop the "o" of "Nicolò"), while the Agenzia delle Entrate reads
// it as its plain letter. Names are therefore handed to it with the accents
// taken off here (Unicode decomposition, marks removed); the file keeps the
// names as written, so the program's own folding is what is tested.
//
// Columns, tab-separated: surname, first name, sex, date of birth
// (dd/mm/yyyy), birthplace code, code, one omocodia variant of the code
// (some of its digits replaced by letters, from the package's own list).
import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import { join, dirname } from 'node:path'
import { fileURLToPath } from 'node:url'

const pacchetto = process.argv[2]
if (!pacchetto) {
  console.error('uso: node scripts/persone_codfisc.mjs CARTELLA_DI_codice-fiscale-js')
  process.exit(2)
}
const { CodiceFiscale } = createRequire(import.meta.url)(pacchetto)

const qui = dirname(fileURLToPath(import.meta.url))
const luoghi = readFileSync(join(qui, '..', 'checks', 'LuoghiNascita.txt'), 'utf8').trim().split('\n')
  .map(r => ({ codice: r.slice(0, 4), prov: r.slice(5, 7), attivo: r[8] === '1' }))
const esteri = luoghi.filter(l => l.prov === 'EE')
const soppressi = luoghi.filter(l => l.prov !== 'EE' && !l.attivo)
const comuni = luoghi.filter(l => l.prov !== 'EE' && l.attivo)

// mulberry32: a small seeded generator.
let seme = 20261213
function caso () {
  seme = (seme + 0x6D2B79F5) | 0
  let t = seme
  t = Math.imul(t ^ (t >>> 15), t | 1)
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296
}
const uno = a => a[Math.floor(caso() * a.length)]

const cognomi = ['Rossi', 'Russo', 'Ferrari', 'Esposito', 'Bianchi', 'Romano', 'Colombo', 'Ricci', 'Marino',
  'Greco', 'Bruno', 'Gallo', 'Conti', 'De Luca', 'Mancini', 'Costa', 'Giordano', 'Rizzo', 'Lombardi',
  'Moretti', "D'Angelo", 'De Santis', "Dell'Acqua", 'Lo Bianco', 'Della Valle', 'Di Giovanni', 'La Rosa',
  'Rossi-Bianchi', 'Müller', 'Schäfer', 'Böhm', 'Öztürk', 'Gómez', 'Núñez', 'Dupré', 'Lefèvre', "O'Brien",
  'Cantù', 'Ferrè', 'Forlì', 'Niccolò', 'Fo', 'Re', 'Li', 'Ng', 'Wu', 'Yu', 'Oe', 'Ai', 'Bo', 'Ea', 'Iob',
  'Pò', 'Sé', 'Zhou', 'Xu', 'Kowalski', 'Yilmaz', 'Van der Berg', 'Mc Donald', 'Aiello', 'Ieie']
const nomiM = ['Mario', 'Giuseppe', 'Luca', 'Marco', 'Francesco', 'Alessandro', 'Giancarlo', 'Gianfranco',
  'Pierluigi', 'Niccolò', 'Nicolò', 'Noè', 'José', 'André', 'Ugo', 'Al', 'Bo', 'Li', 'Ed', 'Io', 'Eli',
  'Ian', 'Otto', 'Gian Marco', 'Jean-Luc', "Gianni D'Amico", 'Mattia', 'Christian', 'Ludwig', 'Ettore']
const nomiF = ['Maria', 'Anna', 'Giulia', 'Francesca', 'Chiara', 'Ilaria', 'Benedetta', 'Ludovica', 'Eva',
  'Ada', 'Ida', 'Ai', 'Oe', 'Zoë', 'Chloé', 'Thérèse', 'Renée', 'Maria Grazia', 'Anna-Maria', 'Bea',
  'Noemi', 'Aurora', 'Sofia', 'Greta', 'Agnès', 'Inès', 'Ué', 'Lia', 'Yue', 'Christine']

const senzaAccenti = s => s.normalize('NFD').replace(/\p{M}/gu, '')
const due = n => String(n).padStart(2, '0')

const righe = []
for (let i = 0; i < 240; ++i) {
  const donna = caso() < 0.5
  const cognome = uno(cognomi)
  const nome = uno(donna ? nomiF : nomiM)
  // Born from 1927 to 2025, so that the code's two-digit year names one
  // date not in the future on the test's fixed day.
  const anno = 1927 + Math.floor(caso() * 99)
  const mese = 1 + Math.floor(caso() * 12)
  const giorno = 1 + Math.floor(caso() * new Date(Date.UTC(anno, mese, 0)).getUTCDate())
  const r = caso()
  const luogo = uno(r < 0.25 ? esteri : r < 0.45 ? soppressi : comuni)
  const cf = CodiceFiscale.compute({
    surname: senzaAccenti(cognome),
    name: senzaAccenti(nome),
    gender: donna ? 'F' : 'M',
    day: giorno,
    month: mese,
    year: anno,
    birthplace: luogo.codice
  })
  const varianti = CodiceFiscale.getOmocodie(cf)
  righe.push([cognome, nome, donna ? 'F' : 'M', `${due(giorno)}/${due(mese)}/${anno}`, luogo.codice, cf,
    uno(varianti)].join('\t'))
}
process.stdout.write(righe.join('\n') + '\n')
