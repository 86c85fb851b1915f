# Typing fractions through the key filter: one "/" after a digit of the
# numerator and outside an exponent; the limit of 8 characters counts it.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
current 1 1
type StringGrid1 "1/3"
current 1 2
type StringGrid1 "-2/7"
current 1 3
type StringGrid1 "1.5/4"
dump
click BtnTransponovana
dump
click BtnSpat
dump
# "/" needs a digit before it: on an empty text, after a lone sign or a lone
# separator it types nothing
current 1 1
type StringGrid1 "\b\b\b/3"
current 1 2
type StringGrid1 "\b\b\b\b-/2"
current 1 3
type StringGrid1 "\b\b\b\b\b,/5"
dump
# one "/" only
current 1 1
type StringGrid1 "\b1//3"
current 1 2
type StringGrid1 "\b\b1/3/4"
# "E" is not typed at all; after an exponent pasted in, "/" is refused
current 1 3
type StringGrid1 "\b\b1E2/3"
dump
cell 1 3 "1E2"
type StringGrid1 "/3"
dump
# "1/0" can be typed; the reading refuses it at its cell
current 1 2
type StringGrid1 "\b\b\b\b1/0"
current 1 3
click BtnMS
dump
# eight characters at most, the bar among them
current 1 1
type StringGrid1 "\b\b\b123456/78"
dump
# k and X take a fraction; A and the generator's bounds do not
text EditKonst ""
type EditKonst "1//3"
type Form2.Edit3 "\b-2/7"
type Form2.Edit1 "\b2/"
type generovatFrm.Edit1 "\b1/3"
dump
