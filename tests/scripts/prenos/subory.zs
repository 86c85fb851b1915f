# "Otvoriť maticu...": a CSV as a spreadsheet writes it, with ';' between
# values and the decimal comma, its byte order mark and CRLF; the matrix
# takes the file's shape. The empty grid gives no undo copy.
open "matica_sk.csv"
dump
# An English spreadsheet's CSV: ',' between values, the decimal point. The
# valid grid it overwrites becomes the undo copy.
open "matica_en.csv"
dump
click BtnSpat
dump
# The plain text of a pasted block.
open "matica.txt"
dump

# Files that are no matrix leave the grid as it was.
open "zla.csv"
open "binarny.txt"
open "velka.txt"
open "nie_je.csv"
dump

# "Uložiť maticu..." writes what an operation would read, and opens again.
save "vystup.csv"
save "vystup.txt"
open "matica_sk.csv"
open "vystup.csv"
dump
open "vystup.txt"
dump
# A grid that an operation would refuse is not saved.
cell 1 1 "x"
save "zly.csv"
open "zly.csv"
# A folder that does not exist.
cell 1 1 "1"
save "nie/je/tu.csv"

# During a pending addition the file must have the shape of the second operand.
click BtnPlus
open "matica_sk.csv"
dump
open "vystup.csv"
click BtnRovnaSa
dump
